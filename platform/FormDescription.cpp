// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the text of a form description into objects and properties.
#include "platform/FormDescription.h"

#include "platform/SysUtils.h"

#include <cctype>

namespace {

// Narrows the view past ASCII white space at both ends; this also drops the '\r' of CRLF line
// ends.
Utf8View trim(Utf8View s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Bytes from 0x80 up, which make up every non-ASCII UTF-8 character, never count, so identifiers
// stay plain ASCII.
bool isIdentChar(char8_t c) {
    return c < 0x80 && (std::isalnum(static_cast<unsigned char>(c)) || c == u8'_');
}

// 'Edit1' passes, while '1Edit' and '-11' fail, which is what sends numbers to the integer branch
// of parseValue.
bool isIdentifier(Utf8View s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front())))
        return false;
    for (char c : s) {
        if (!isIdentChar(c))
            return false;
    }
    return true;
}

// For the last part find gives npos and substr takes the rest of the text; an empty part, as in
// 'a..b', '.a' or 'a.', fails.
bool isDottedName(Utf8View s) {
    std::size_t start = 0;
    while (true) {
        const auto dot = s.find(u8'.', start);
        if (!isIdentifier(s.substr(start, dot - start)))
            return false;
        if (dot == Utf8View::npos)
            return true;
        start = dot + 1;
    }
}

// The description's text as a message shows it.
AnsiString shown(Utf8View text) {
    return Utf8ToCp1250Shown(text);
}

// Identifiers and numbers are plain ASCII, the same bytes in either encoding.
std::string ascii(Utf8View text) {
    return Utf8Bytes(text);
}

class Parser {
public:
    // name_ refers to the caller's name and is used only in messages; the parser lives for one
    // ParseDescription call.
    Parser(Utf8View text, const Utf8String& name) : text_(text), name_(name) {}

    // Only blank and comment lines may come before the one top-level object's header or after its
    // 'end'.
    DescriptionObject parseRoot() {
        Utf8View line;
        if (!nextLine(line))
            fail("the description is empty");
        DescriptionObject root = parseObject(line);
        if (nextLine(line))
            fail("text after the last 'end': '" + shown(line) + "'");
        return root;
    }

private:
    [[noreturn]] void fail(const AnsiString& what) const {
        throw Exception(DescriptionError(name_, lineNumber_, what));
    }

    // The next line that is neither blank nor a comment, trimmed.
    bool nextLine(Utf8View& line) {
        // lineNumber_ grows for every physical line, skipped ones too, so it is the 1-based number
        // of the line returned; a last line without '\n' runs to the end of the text.
        while (pos_ < text_.size()) {
            const auto end = text_.find(u8'\n', pos_);
            const auto raw = text_.substr(pos_, end == Utf8View::npos ? end : end - pos_);
            pos_ = end == Utf8View::npos ? text_.size() : end + 1;
            ++lineNumber_;
            line = trim(raw);
            // Only whole lines starting with // after trimming are comments; // later in a line
            // stays part of it.
            if (!line.empty() && !line.starts_with(u8"//"))
                return true;
        }
        return false;
    }

    // A nested 'object ' line recurses, so each 'end' closes the innermost open object.
    DescriptionObject parseObject(Utf8View header) {
        if (!header.starts_with(u8"object "))
            fail("expected 'object Name: TClass', found '" + shown(header) + "'");
        // 7 is the length of 'object '; 'object Form3: TForm3' leaves 'Form3' before the colon and
        // 'TForm3' after it.
        const auto rest = trim(header.substr(7));
        const auto colon = rest.find(u8':');
        DescriptionObject object;
        object.line = lineNumber_;
        const auto name = trim(rest.substr(0, colon));
        if (colon == Utf8View::npos || !isIdentifier(name))
            fail("expected 'object Name: TClass', found '" + shown(header) + "'");
        object.name = ascii(name);
        const auto className = trim(rest.substr(colon + 1));
        if (!isIdentifier(className))
            fail("bad class name '" + shown(className) + "'");
        object.className = ascii(className);

        Utf8View line;
        while (nextLine(line)) {
            // Only a line that is exactly 'end' closes the object; any other line not starting
            // with 'object ' must be a property.
            if (line == u8"end")
                return object;
            if (line.starts_with(u8"object "))
                object.children.push_back(parseObject(line));
            else
                object.properties.push_back(parseProperty(line));
        }
        // Reached when the text runs out inside the object; fail never returns.
        fail("'end' missing for object " + object.name);
    }

    // Splits at the first '=', so a string value may itself contain '='.
    DescriptionProperty parseProperty(Utf8View line) {
        const auto eq = line.find(u8'=');
        DescriptionProperty property;
        property.line = lineNumber_;
        const auto name = trim(line.substr(0, eq));
        if (eq == Utf8View::npos || !isDottedName(name))
            fail("expected 'Name = value', found '" + shown(line) + "'");
        property.name = ascii(name);
        property.value = parseValue(trim(line.substr(eq + 1)));
        return property;
    }

    DescriptionValue parseValue(Utf8View text) {
        DescriptionValue value;
        if (text.empty())
            fail("a value is missing");
        // Identifiers are tried before integers, so True and Edit1Change stay names while '-11' or
        // '304' go to StrToInt; whatever StrToInt rejects is an unknown value.
        if (text.front() == u8'\'') {
            value.kind = DescriptionValue::Kind::String;
            value.text = parseString(text);
        } else if (text.front() == u8'[') {
            value.kind = DescriptionValue::Kind::Set;
            value.items = parseSet(text);
        } else if (isIdentifier(text)) {
            value.kind = DescriptionValue::Kind::Identifier;
            value.text = ascii(text);
        } else {
            value.kind = DescriptionValue::Kind::Integer;
            try {
                value.integer = StrToInt(shown(text));
            } catch (const EConvertError&) {
                fail("unknown value '" + shown(text) + "'");
            }
        }
        return value;
    }

    // Starts after the opening quote parseValue found. A doubled quote adds one and goes on, so
    // 'it''s' gives it's; the closing quote must be the value's last character.
    AnsiString parseString(Utf8View text) {
        Utf8String utf8;
        std::size_t i = 1;
        while (true) {
            if (i >= text.size())
                fail("a string is not closed: " + shown(text));
            if (text[i] == u8'\'') {
                if (i + 1 < text.size() && text[i + 1] == u8'\'') {
                    utf8 += u8'\'';
                    i += 2;
                    continue;
                }
                break;
            }
            utf8 += text[i++];
        }
        if (i + 1 != text.size())
            fail("text after a string: '" + shown(text.substr(i + 1)) + "'");
        // A character Windows-1250 lacks makes the conversion give nothing, which is an error.
        const auto converted = Utf8ToCp1250(utf8);
        if (!converted)
            fail("a string has a character outside Windows-1250: '" + shown(utf8) + "'");
        return *converted;
    }

    // The text is not empty here, as parseValue checked. '[biSystemMenu, biMinimize]' gives two
    // items and '[]' none; each item must be an identifier.
    std::vector<std::string> parseSet(Utf8View text) {
        if (text.back() != u8']')
            fail("a set is not closed: " + shown(text));
        std::vector<std::string> items;
        auto inner = trim(text.substr(1, text.size() - 2));
        while (!inner.empty()) {
            const auto comma = inner.find(u8',');
            const auto item = trim(inner.substr(0, comma));
            if (!isIdentifier(item))
                fail("unknown value '" + shown(item) + "' in a set");
            items.push_back(ascii(item));
            inner = comma == Utf8View::npos ? Utf8View() : trim(inner.substr(comma + 1));
        }
        return items;
    }

    Utf8View text_;
    const Utf8String& name_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

// Writes a value back for messages: sets as '[a, b]', where the size test puts ', ' before every
// item but the first.
AnsiString valueText(const DescriptionValue& value) {
    switch (value.kind) {
    case DescriptionValue::Kind::Integer:
        return std::to_string(value.integer);
    case DescriptionValue::Kind::String:
        return "'" + value.text + "'";
    case DescriptionValue::Kind::Identifier:
        return value.text;
    case DescriptionValue::Kind::Set:
        break;
    }
    std::string text = "[";
    for (const auto& item : value.items)
        text += (text.size() > 1 ? ", " : "") + item;
    return text + "]";
}

[[noreturn]] void wrongKind(const DescriptionProperty& property) {
    throw Exception("unknown value " + valueText(property.value) + " for " + property.name);
}

} // namespace

int DescriptionProperty::Integer() const {
    if (value.kind != DescriptionValue::Kind::Integer)
        wrongKind(*this);
    return static_cast<int>(value.integer);
}

// Only the identifiers True and False, spelled exactly so, are booleans; any other value, even the
// integer 1, throws.
bool DescriptionProperty::Boolean() const {
    if (value.kind == DescriptionValue::Kind::Identifier && value.text == "True")
        return true;
    if (value.kind == DescriptionValue::Kind::Identifier && value.text == "False")
        return false;
    wrongKind(*this);
}

const AnsiString& DescriptionProperty::String() const {
    if (value.kind != DescriptionValue::Kind::String)
        wrongKind(*this);
    return value.text;
}

const std::string& DescriptionProperty::Identifier() const {
    if (value.kind != DescriptionValue::Kind::Identifier)
        wrongKind(*this);
    return value.text;
}

const std::vector<std::string>& DescriptionProperty::Set() const {
    if (value.kind != DescriptionValue::Kind::Set)
        wrongKind(*this);
    return value.items;
}

DescriptionObject ParseDescription(Utf8View text, const Utf8String& descriptionName) {
    return Parser(text, descriptionName).parseRoot();
}

AnsiString DescriptionError(const Utf8String& descriptionName, int line, const AnsiString& what) {
    return Utf8ToCp1250Shown(descriptionName) + ", line " + std::to_string(line) + ": " + what;
}
