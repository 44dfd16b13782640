// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A QR code of an address, drawn as a picture for the console (libqrencode).
#pragma once

#include <QImage>
#include <QString>

namespace console {

// The text's QR code, each module `scale` pixels with a quiet zone of four modules; a
// null image when the text does not fit in one.
QImage QrCode(const QString& text, int scale = 4);

} // namespace console
