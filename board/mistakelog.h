#pragma once

#include <string>
#include <vector>

// One wrong bug click: the bug's equation fed to a frog whose number it does not have.
struct Mistake {
    int nLevel = 0;
    std::string strEquation;
    char cVariable = '\0';  // the digit a stood for; '\0' when the level had no a
    int nTrueValue = 0;
    int nFrogNumber = 0;
};

// The wrong bug clicks of one game, in the order they were made.
class CMistakeLog {
public:
    // At most this many are kept; a game with more keeps its first ones.
    static constexpr std::size_t kMaxMistakes = 1000;

    void Record(const Mistake& mistake) {
        if (m_mistakes.size() < kMaxMistakes) {
            m_mistakes.push_back(mistake);
        }
    }
    void Clear() { m_mistakes.clear(); }
    const std::vector<Mistake>& Mistakes() const { return m_mistakes; }

private:
    std::vector<Mistake> m_mistakes;
};
