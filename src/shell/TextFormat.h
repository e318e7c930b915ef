#pragma once
// The one way to fill a "_FORMAT" text. Such texts come from string tables
// that a language package may replace, so they are never handed to printf:
// every conversion is checked against the arguments given (their number and
// kinds) and only then filled, one conversion at a time. A text that does
// not fit its arguments is logged once and shown as its key.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>

class FormatArg {
public:
    enum class Kind { Integer, Real, Text };

    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    FormatArg(T value) : kind_(Kind::Integer), integer_(static_cast<long long>(value)) {}
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FormatArg(T value) : kind_(Kind::Real), real_(static_cast<double>(value)) {}
    FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
    FormatArg(char* text) : FormatArg(static_cast<const char*>(text)) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}

    Kind GetKind() const { return kind_; }
    long long Integer() const { return integer_; }
    double Real() const { return real_; }
    const std::string& Text() const { return text_; }

private:
    Kind kind_;
    long long integer_ = 0;
    double real_ = 0;
    std::string text_;
};

// Fills `format` with `args`. On any mismatch (too few or too many
// arguments, a conversion of the wrong kind, or one this program does not
// fill: "%n", "*" widths) it logs once for `name` and returns `fallback`.
std::string FormatChecked(const char* format, std::span<const FormatArg> args, const char* name,
                          const std::string& fallback);
inline std::string FormatChecked(const char* format, std::initializer_list<FormatArg> args, const char* name,
                                 const std::string& fallback) {
    return FormatChecked(format, std::span<const FormatArg>(args.begin(), args.size()), name, fallback);
}
// True when `format` takes exactly these argument kinds, in order.
bool FormatFits(const char* format, std::initializer_list<FormatArg> args);

// The text of the string identifier `key` (through GSS) filled with the
// arguments; the key itself when the text does not fit them.
std::string FormatText(const char* key, std::initializer_list<FormatArg> args);
template <class... Args>
std::string FormatString(const char* key, const Args&... args) {
    return FormatText(key, {FormatArg(args)...});
}

// Forgets which names were already logged (tests).
void ResetFormatLogForTests();
