#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The game's texts in the player's language. A text is written in English where it is used and
// marked with one of the macros below, which the translators' tool (lupdate, taught the names
// by the build's update_translations target) collects into translations/*.ts. The look-up reads
// the translation the application has loaded; with none loaded, or where it holds no text or an
// empty one, the English source comes back, so a label is never empty. Every text comes back in
// Windows-1252, as the game keeps its texts; a translated character outside it becomes '?'.

// The translation of a text; context names where it is seen ("Pond", "Level screens").
#define MUNCHY_TR(context, text) TranslatedText(context, text)
// Marks a text in a table without looking it up; the table's user calls TranslatedText.
#define MUNCHY_TR_NOOP(context, text) text
// A text with a count in it, by the translation's plural forms for n; the English singular
// stands in the disambiguation, and without a translation it is used for n == 1.
#define MUNCHY_TR_N(context, plural, singular, n) TranslatedCount(context, plural, singular, n)

std::string TranslatedText(const char* context, const char* source);
std::string TranslatedCount(const char* context, const char* plural, const char* singular, int n);

// The text with "%1" to "%9" replaced by the arguments in their order; a marker without an
// argument stays as it is. An argument's own markers are not replaced again.
std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> args);
