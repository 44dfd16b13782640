// Reads the text of a form description into objects and properties.
#include "platform/FormDescription.h"

#include "platform/SysUtils.h"

#include <cctype>

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool isIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isIdentifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front())))
        return false;
    for (char c : s) {
        if (!isIdentChar(c))
            return false;
    }
    return true;
}

bool isDottedName(std::string_view s) {
    std::size_t start = 0;
    while (true) {
        const auto dot = s.find('.', start);
        if (!isIdentifier(s.substr(start, dot - start)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

class Parser {
public:
    Parser(std::string_view text, const std::string& name) : text_(text), name_(name) {}

    DescriptionObject parseRoot() {
        std::string_view line;
        if (!nextLine(line))
            fail("the description is empty");
        DescriptionObject root = parseObject(line);
        if (nextLine(line))
            fail("text after the last 'end': '" + std::string(line) + "'");
        return root;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw Exception(DescriptionError(name_, lineNumber_, what));
    }

    // The next line that is neither blank nor a comment, trimmed.
    bool nextLine(std::string_view& line) {
        while (pos_ < text_.size()) {
            const auto end = text_.find('\n', pos_);
            const auto raw = text_.substr(pos_, end == std::string_view::npos ? end : end - pos_);
            pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            ++lineNumber_;
            line = trim(raw);
            if (!line.empty() && !line.starts_with("//"))
                return true;
        }
        return false;
    }

    DescriptionObject parseObject(std::string_view header) {
        if (!header.starts_with("object "))
            fail("expected 'object Name: TClass', found '" + std::string(header) + "'");
        const auto rest = trim(header.substr(7));
        const auto colon = rest.find(':');
        DescriptionObject object;
        object.line = lineNumber_;
        object.name = std::string(trim(rest.substr(0, colon)));
        if (colon == std::string_view::npos || !isIdentifier(object.name))
            fail("expected 'object Name: TClass', found '" + std::string(header) + "'");
        object.className = std::string(trim(rest.substr(colon + 1)));
        if (!isIdentifier(object.className))
            fail("bad class name '" + object.className + "'");

        std::string_view line;
        while (nextLine(line)) {
            if (line == "end")
                return object;
            if (line.starts_with("object "))
                object.children.push_back(parseObject(line));
            else
                object.properties.push_back(parseProperty(line));
        }
        fail("'end' missing for object " + object.name);
    }

    DescriptionProperty parseProperty(std::string_view line) {
        const auto eq = line.find('=');
        DescriptionProperty property;
        property.line = lineNumber_;
        property.name = std::string(trim(line.substr(0, eq)));
        if (eq == std::string_view::npos || !isDottedName(property.name))
            fail("expected 'Name = value', found '" + std::string(line) + "'");
        property.value = parseValue(trim(line.substr(eq + 1)));
        return property;
    }

    DescriptionValue parseValue(std::string_view text) {
        DescriptionValue value;
        if (text.empty())
            fail("a value is missing");
        if (text.front() == '\'') {
            value.kind = DescriptionValue::Kind::String;
            value.text = parseString(text);
        } else if (text.front() == '[') {
            value.kind = DescriptionValue::Kind::Set;
            value.items = parseSet(text);
        } else if (isIdentifier(text)) {
            value.kind = DescriptionValue::Kind::Identifier;
            value.text = std::string(text);
        } else {
            value.kind = DescriptionValue::Kind::Integer;
            try {
                value.integer = StrToInt(std::string(text));
            } catch (const EConvertError&) {
                fail("unknown value '" + std::string(text) + "'");
            }
        }
        return value;
    }

    AnsiString parseString(std::string_view text) {
        std::string utf8;
        std::size_t i = 1;
        while (true) {
            if (i >= text.size())
                fail("a string is not closed: " + std::string(text));
            if (text[i] == '\'') {
                if (i + 1 < text.size() && text[i + 1] == '\'') {
                    utf8 += '\'';
                    i += 2;
                    continue;
                }
                break;
            }
            utf8 += text[i++];
        }
        if (i + 1 != text.size())
            fail("text after a string: '" + std::string(text.substr(i + 1)) + "'");
        const auto converted = Utf8ToCp1250(utf8);
        if (!converted)
            fail("a string has a character outside Windows-1250: '" + utf8 + "'");
        return *converted;
    }

    std::vector<std::string> parseSet(std::string_view text) {
        if (text.back() != ']')
            fail("a set is not closed: " + std::string(text));
        std::vector<std::string> items;
        auto inner = trim(text.substr(1, text.size() - 2));
        while (!inner.empty()) {
            const auto comma = inner.find(',');
            const auto item = trim(inner.substr(0, comma));
            if (!isIdentifier(item))
                fail("unknown value '" + std::string(item) + "' in a set");
            items.emplace_back(item);
            inner = comma == std::string_view::npos ? std::string_view()
                                                    : trim(inner.substr(comma + 1));
        }
        return items;
    }

    std::string_view text_;
    const std::string& name_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

std::string valueText(const DescriptionValue& value) {
    switch (value.kind) {
    case DescriptionValue::Kind::Integer:
        return std::to_string(value.integer);
    case DescriptionValue::Kind::String:
        return "'" + Cp1250ToUtf8(value.text) + "'";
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

DescriptionObject ParseDescription(std::string_view text, const std::string& descriptionName) {
    return Parser(text, descriptionName).parseRoot();
}

std::string DescriptionError(const std::string& descriptionName, int line,
                             const std::string& what) {
    return descriptionName + ", line " + std::to_string(line) + ": " + what;
}
