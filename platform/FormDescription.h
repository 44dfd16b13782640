// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the text of a form description into objects and properties.
#pragma once

#include "platform/Text.h"

#include <string>
#include <string_view>
#include <vector>

// A window's layout as its description file gives it:
//
//   object Form3: TForm3
//     Caption = 'Vreme'
//     Font.Height = -11
//     BorderIcons = [biSystemMenu]
//     object Edit1: TEdit
//       Left = 304
//       OnChange = Edit1Change
//     end
//   end
//
// Strings are quoted with ' (a doubled '' stands for one) and written in UTF-8;
// the reader turns them into Windows-1250. Lines starting with // are comments.
struct DescriptionValue {
    enum class Kind { Integer, String, Identifier, Set };
    Kind kind = Kind::Integer;
    long long integer = 0;
    AnsiString text;                // a string's text, or an identifier
    std::vector<std::string> items; // the identifiers of a set
};

struct DescriptionProperty {
    std::string name; // may be dotted: "Font.Height"
    DescriptionValue value;
    int line = 0;

    // The value as the kind a property expects; each throws Exception naming the
    // value when it is of another kind.
    int Integer() const;
    bool Boolean() const; // the identifiers True and False
    const AnsiString& String() const;
    const std::string& Identifier() const;
    const std::vector<std::string>& Set() const;
};

struct DescriptionObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<DescriptionProperty> properties;
    std::vector<DescriptionObject> children;
};

// Reads a whole description, UTF-8 text. Throws Exception "<description>, line <n>:
// <what>" for text that is not a description.
DescriptionObject ParseDescription(Utf8View text, const Utf8String& descriptionName);

// The message of an error found at a line of a description.
AnsiString DescriptionError(const Utf8String& descriptionName, int line, const AnsiString& what);
