#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

class CArchive;

// Writes the arithmetic texts the bugs carry: random problems, and expressions of a given
// value. Every search is a bounded random retry, so a reachable value can still be missed.
//
// The settings may hold any 32-bit values (a damaged settings file): every call stays
// defined and bounded. Bounds and sums are taken in 64 bits; a computed term is accepted
// only inside its range, so no printed term ever overflows; a problem whose value does not
// fit 32 bits counts as a failed try; a divisor is never 0; an expression of a negative
// value gets no absolute-value bars, and a random problem in bars has the bars' value.
// Every text reported as found has its value, read left to right or with the usual
// precedence. With the game's own ranges (1 to 9) none of this changes a single draw.
class CEqnGen {
public:
    CEqnGen();
    virtual ~CEqnGen() = default;

    virtual void Serialize(CArchive& ar);
    // bLoad 1 reads the settings file in `folder` (empty: the current directory), 0 writes it.
    void UpdateSettingsFile(int bLoad, const std::filesystem::path& folder = {});

    // 1 with an expression of value nValue in strText; 0 with the bare number.
    int MakeEquation(int nValue, std::string& strText);
    // 1 with a random two-term problem and its value; 0 with value 0 and "Error!".
    int MakeProblem(int& nValue, std::string& strText);
    int MakeTwoTerm(int nValue, std::string& strText);
    int MakeThreeTerm(int nValue, std::string& strText);

    char m_cMulSign;
    char m_cDivSign;
    std::int32_t m_bAbsolute;
    std::int32_t m_bThreeTerm;
    std::int32_t m_bAllowMulDiv;  // working flags of one MakeEquation call; not stored; 1 at first
    std::int32_t m_bAllowAddSub;
    std::int32_t m_bUseAdd;
    std::int32_t m_bUseSub;
    std::int32_t m_bUseMul;
    std::int32_t m_bUseDiv;
    std::int32_t m_bPositiveOnly;
    std::int32_t m_nFirstMin;
    std::int32_t m_nFirstMax;
    std::int32_t m_nAddMin;
    std::int32_t m_nAddMax;
};
