#pragma once

// Gives a variable a value for the life of the guard and puts back the value it had before.
template <typename T>
class ScopedValue {
public:
    explicit ScopedValue(T& variable) : m_variable(variable), m_saved(variable) {}
    ScopedValue(T& variable, T value) : ScopedValue(variable) { variable = value; }
    ~ScopedValue() { m_variable = m_saved; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_variable;
    T m_saved;
};
