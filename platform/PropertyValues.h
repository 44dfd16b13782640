// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a description property's value as the kind a setter takes.
#pragma once

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/FormDescription.h"
#include "platform/SysUtils.h"

#include <initializer_list>
#include <string_view>
#include <utility>

[[noreturn]] inline void UnknownValue(const DescriptionProperty& property) {
    const auto& v = property.value;
    const std::string shown = v.kind == DescriptionValue::Kind::String ? "'" + v.text + "'"
                              : v.kind == DescriptionValue::Kind::Integer
                                  ? std::to_string(v.integer)
                                  : v.text;
    throw Exception("unknown value " + shown + " for " + property.name);
}

// The enumerator that an identifier value names.
template <class E>
E EnumValue(const DescriptionProperty& property,
            std::initializer_list<std::pair<std::string_view, E>> names) {
    const auto& ident = property.Identifier();
    for (const auto& [name, value] : names) {
        if (name == ident)
            return value;
    }
    UnknownValue(property);
}

// A set value, each item one of the names' flags.
inline unsigned FlagsValue(const DescriptionProperty& property,
                           std::initializer_list<std::pair<std::string_view, unsigned>> names) {
    unsigned flags = 0;
    for (const auto& item : property.Set()) {
        bool known = false;
        for (const auto& [name, flag] : names) {
            if (name == item) {
                flags |= flag;
                known = true;
            }
        }
        if (!known)
            throw Exception("unknown value '" + item + "' for " + property.name);
    }
    return flags;
}

inline TColor ColorValue(const DescriptionProperty& property) {
    if (property.value.kind == DescriptionValue::Kind::Integer)
        return static_cast<TColor>(property.value.integer);
    if (const auto color = ColorFromIdent(property.Identifier()))
        return *color;
    UnknownValue(property);
}

// Applies a "Font.*" property; false for a property of another name.
inline bool ApplyFontProperty(TFont& font, const DescriptionProperty& property) {
    const auto& name = property.name;
    if (name == "Font.Name")
        font.SetName(property.String());
    else if (name == "Font.Height")
        font.SetHeight(property.Integer());
    else if (name == "Font.Color")
        font.SetColor(ColorValue(property));
    else if (name == "Font.Style")
        font.SetStyle(FlagsValue(property, {{"fsBold", fsBold},
                                            {"fsItalic", fsItalic},
                                            {"fsUnderline", fsUnderline},
                                            {"fsStrikeOut", fsStrikeOut}}));
    else if (name == "Font.Charset")
        // Every text is Windows-1250 already; the set only has to be one we know.
        EnumValue<int>(property, {{"DEFAULT_CHARSET", 1}, {"EASTEUROPE_CHARSET", 238}});
    else
        return false;
    return true;
}
