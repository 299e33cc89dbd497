// A small JSON writer for the program's machine-readable output: values are appended to a string, commas
// and escapes are taken care of, and the text is always valid UTF-8 whatever bytes the user typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ridezuri {

class TJsonWriter {
public:
    explicit TJsonWriter(std::string& Out) : FOut(Out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view Name);
    void String(std::string_view Value);
    // The shortest text that reads back as the same double; null for a value that is not finite.
    void Number(double Value);
    void Integer(long long Value);
    void Bool(bool Value);

    void Field(std::string_view Name, std::string_view Value) {
        Key(Name);
        String(Value);
    }
    void Field(std::string_view Name, const char* Value) { Field(Name, std::string_view(Value)); }
    void NumberField(std::string_view Name, double Value) {
        Key(Name);
        Number(Value);
    }
    void IntegerField(std::string_view Name, long long Value) {
        Key(Name);
        Integer(Value);
    }

private:
    void Separate();
    void Open(char Bracket);
    void Close(char Bracket);

    std::string& FOut;
    std::vector<bool> FHasItems; // one per open object or array
    bool FAfterKey = false;
};

// A JSON array of one object per item, on one line; Write(Json, Item) writes the item's fields.
template <typename TItems, typename TWrite> std::string JsonArray(const TItems& Items, TWrite Write) {
    std::string Text;
    TJsonWriter Json(Text);
    Json.BeginArray();
    for (const auto& Item : Items) {
        Json.BeginObject();
        Write(Json, Item);
        Json.EndObject();
    }
    Json.EndArray();
    return Text + '\n';
}

// Text as a JSON string literal: quotes, backslashes and control characters escaped; bytes that are not
// UTF-8 become U+FFFD.
void AppendJsonString(std::string& Out, std::string_view Text);

} // namespace ridezuri
