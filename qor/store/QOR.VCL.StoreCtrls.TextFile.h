// Text files the user saves (the conversion log): the program's UTF-8 text in the encoding the user picks,
// written atomically so that a failed save leaves the old file as it was.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qor {

enum TQORTextEncoding : int { eteUTF8, eteUTF8BOM, eteUTF16LE, eteUTF16BE, eteLatin1 };

// The encodings in the order a save dialog offers them, with their captions.
inline constexpr std::array<TQORTextEncoding, 5> QORTextEncodings{eteUTF8, eteUTF8BOM, eteUTF16LE, eteUTF16BE,
                                                                  eteLatin1};
std::string_view QORTextEncodingName(TQORTextEncoding Encoding);

// UTF-8 text in an encoding. A malformed UTF-8 sequence becomes U+FFFD (the program's own text is never
// malformed, but the bytes must not reach the file unchecked). Latin-1 cannot hold characters above
// U+00FF: the first such character is reported by its line (0-based, lines ended by "\n") and nothing is
// encoded, since a changed character would silently alter the user's text.
struct TQOREncodedText {
    std::string Bytes;
    int UnencodableLine = -1; // -1: every character was encoded
};
TQOREncodedText QOREncodeText(std::string_view Utf8, TQORTextEncoding Encoding);

// Writes Utf8 to Path in Encoding, replacing the file atomically and keeping an existing file's
// permissions. Gives an empty text on success, else what went wrong (the old file is then intact).
std::string QORSaveTextFile(const std::string& Path, std::string_view Utf8, TQORTextEncoding Encoding);

} // namespace qor
