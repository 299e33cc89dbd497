/*
 * Builds JSON text in a caller's string. AppendJsonString writes one string literal: well-formed
 * multi-byte UTF-8 passes through unchanged, and ASCII is escaped where JSON requires it.
 * TJsonWriter keeps a stack with one "has items" flag per open object or array, plus a flag set
 * after a key. Every value method and Key call Separate first, so commas fall between items. Each
 * Begin must be paired with its End.
 */
#include "Cli.Json.h"

#include "QOR.Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ridezuri {

void AppendJsonString(std::string& Out, std::string_view Text) {
    static constexpr char Hex[] = "0123456789abcdef";
    Out += '"';
    std::size_t I = 0;
    while (I < Text.size()) {
        const auto Ch = static_cast<unsigned char>(Text[I]);
        if (Ch >= 0x80) {
            const std::size_t Length = qor::QORUtf8SequenceLength(Text.substr(I));
            // A length of 0 means no valid sequence starts here: only this one byte is replaced
            // and the scan resumes at the next, so each bad byte yields one U+FFFD.
            if (Length == 0) {
                Out += "\\ufffd";
                ++I;
            } else {
                Out.append(Text.substr(I, Length));
                I += Length;
            }
            continue;
        }
        switch (Ch) {
        case '"':
            Out += "\\\"";
            break;
        case '\\':
            Out += "\\\\";
            break;
        case '\b':
            Out += "\\b";
            break;
        case '\f':
            Out += "\\f";
            break;
        case '\n':
            Out += "\\n";
            break;
        case '\r':
            Out += "\\r";
            break;
        case '\t':
            Out += "\\t";
            break;
        default:
            if (Ch < 0x20) {
                Out += "\\u00";
                Out += Hex[Ch >> 4];
                Out += Hex[Ch & 0x0F];
            } else {
                Out += static_cast<char>(Ch);
            }
            break;
        }
        ++I;
    }
    Out += '"';
}

void TJsonWriter::Separate() {
    // A value right after its key takes no comma. Otherwise the innermost container gets a comma
    // before every item except its first. Outside any container nothing is written.
    if (FAfterKey) {
        FAfterKey = false;
        return;
    }
    if (!FHasItems.empty()) {
        if (FHasItems.back()) {
            FOut += ',';
        }
        FHasItems.back() = true;
    }
}

void TJsonWriter::Open(char Bracket) {
    Separate();
    FOut += Bracket;
    FHasItems.push_back(false);
}

void TJsonWriter::Close(char Bracket) {
    // Close calls no Separate: the bracket follows the last item directly, and the parent's flag
    // was already set when Open separated. An Open must be outstanding.
    FHasItems.pop_back();
    FOut += Bracket;
}

void TJsonWriter::Key(std::string_view Name) {
    Separate();
    AppendJsonString(FOut, Name);
    FOut += ':';
    // Makes the value's Separate skip the comma and clear this flag.
    FAfterKey = true;
}

void TJsonWriter::String(std::string_view Value) {
    Separate();
    AppendJsonString(FOut, Value);
}

void TJsonWriter::Number(double Value) {
    Separate();
    if (!std::isfinite(Value)) {
        FOut += "null";
        return;
    }
    // A double holds 15 significant decimal digits; the shortest text that reads back to the same double
    // would also show the binary noise of the arithmetic (10 Celsius as 49.99999999999996 Fahrenheit).
    // So the value is rounded to those digits first, then written in its shortest form (1e+12, not
    // 1000000000000).
    constexpr int SignificantDigits = std::numeric_limits<double>::digits10;
    // A 15-digit general form with sign, point and a three-digit exponent needs at most 22 chars;
    // the shortest form of 17 digits needs 24.
    std::array<char, 32> Buffer{};
    auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value,
                                std::chars_format::general, SignificantDigits);
    double Rounded = Value;
    // Reading the rounded text back turns 49.99999999999996 into "50" and then 50.0, whose
    // shortest form is "50".
    std::from_chars(Buffer.data(), Result.ptr, Rounded);
    Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Rounded);
    FOut.append(Buffer.data(), Result.ptr);
}

void TJsonWriter::Integer(long long Value) {
    Separate();
    FOut += std::to_string(Value);
}

void TJsonWriter::Bool(bool Value) {
    Separate();
    FOut += Value ? "true" : "false";
}

} // namespace ridezuri
