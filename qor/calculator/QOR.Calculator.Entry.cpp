/*
 * Keeps the entry's text in FBuffer from FStart onward, together with three remembered offsets.
 * Append, AppendDecimalSeparator and Assign set these offsets through Note. PopBack and
 * SetExponent drop any offset whose text they cut, through Forget. Prepend shifts all three
 * offsets whenever it grows the free room in front.
 */
#include "QOR.Calculator.Entry.h"

#include <algorithm>

namespace qor {

// Keeps only the first E, and the first digit 1 to 9 that comes before any E; in "0.5E3" the '5'
// at offset 2 is noted and the '3' after E is not.
void TQORCalcEntry::Note(std::size_t At, char Ch) {
    if (Ch == 'E') {
        if (FExponentAt == None) {
            FExponentAt = At;
        }
    } else if (Ch >= '1' && Ch <= '9' && FExponentAt == None && FNonZeroAt == None) {
        FNonZeroAt = At;
    }
}

// An offset at or past End points into text that was just cut away, so it must not survive.
void TQORCalcEntry::Forget(std::size_t End) {
    for (std::size_t* At : {&FDecimalAt, &FExponentAt, &FNonZeroAt}) {
        if (*At != None && *At >= End) {
            *At = None;
        }
    }
}

void TQORCalcEntry::Append(char Ch) {
    Note(FBuffer.size(), Ch);
    FBuffer.push_back(Ch);
}

void TQORCalcEntry::AppendDecimalSeparator(std::string_view Separator) {
    FBuffer.append(Separator);
    // Its last byte: removing any part of it forgets it.
    if (FDecimalAt == None && !Separator.empty()) {
        FDecimalAt = FBuffer.size() - 1;
    }
}

void TQORCalcEntry::Prepend(char Ch) {
    if (FStart == 0) {
        // Room grows with the text, so a long run of signs costs linear time in all.
        const std::size_t Room = std::max<std::size_t>(16, Size());
        // Growing the front moves every existing byte right by Room; with 5 bytes, Room is 16,
        // FStart becomes 16 and each remembered offset gains 16.
        FBuffer.insert(0, Room, ' ');
        FStart = Room;
        for (std::size_t* At : {&FDecimalAt, &FExponentAt, &FNonZeroAt}) {
            if (*At != None) {
                *At += Room;
            }
        }
    }
    FBuffer[--FStart] = Ch;
}

void TQORCalcEntry::PopBack() {
    if (Empty()) {
        return;
    }
    std::size_t End = FBuffer.size() - 1;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, never past FStart; a
    // two-byte separator at offsets 3 and 4 leaves End at 3, so both bytes go and Forget drops
    // FDecimalAt.
    while (End > FStart && (static_cast<unsigned char>(FBuffer[End]) & 0xC0) == 0x80) {
        --End;
    }
    FBuffer.resize(End);
    Forget(End);
}

void TQORCalcEntry::Assign(std::string_view Text, std::string_view DecimalSeparator) {
    Clear();
    for (std::size_t I = 0; I < Text.size();) {
        // The separator is matched before single bytes so that a multi-byte separator is
        // remembered as one, not appended byte by byte.
        if (!DecimalSeparator.empty() && Text.substr(I).starts_with(DecimalSeparator)) {
            AppendDecimalSeparator(DecimalSeparator);
            I += DecimalSeparator.size();
        } else {
            Append(Text[I]);
            ++I;
        }
    }
}

void TQORCalcEntry::Clear() {
    FBuffer.clear();
    FStart = 0;
    FDecimalAt = FExponentAt = FNonZeroAt = None;
}

std::string_view TQORCalcEntry::Exponent() const {
    return FExponentAt == None ? std::string_view() : std::string_view(FBuffer).substr(FExponentAt + 1);
}

void TQORCalcEntry::SetExponent(std::string_view Exponent) {
    if (FExponentAt == None) {
        return;
    }
    // Keeps the E itself; the appended exponent text goes through no Note, so nothing in it is
    // remembered.
    FBuffer.resize(FExponentAt + 1);
    Forget(FExponentAt + 1);
    FBuffer.append(Exponent);
}

} // namespace qor
