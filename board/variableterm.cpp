#include "board/variableterm.h"

bool StandsAlone(const std::string& strText, std::size_t k) {
    const std::size_t nLength = strText.size();
    if (k == 0) {
        return nLength > 1 && strText[1] == ' ';
    }
    if (k == nLength - 1) {
        return strText[k - 1] == ' ';
    }
    return strText[k - 1] == ' ' && strText[k + 1] == ' ';
}

// Only the first occurrence is looked at: a lone digit further on stays when the first one
// belongs to a longer number or stands next to a bar.
bool PutVariable(std::string& strText, char cDigit) {
    const std::size_t k = strText.find(cDigit);
    if (k == std::string::npos || !StandsAlone(strText, k)) {
        return false;
    }
    strText[k] = kVariable;
    return true;
}

std::optional<char> LeadingDigit(const std::string& strText) {
    if (strText.size() >= 2 && strText[0] >= '0' && strText[0] <= '9' && strText[1] == ' ') {
        return strText[0];
    }
    return std::nullopt;
}
