// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's controls of the show in the room: on and off, address, port, QR codes, counts.
#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace room {
class RoomServer;
}

namespace console {

// "Prikaz u mrezi": turns the server on and off and chooses where it listens (each
// network interface by name and address, or this computer only), remembering the
// choice in prikaz.ini; shows the audience's address with its QR code, the remote's
// QR code (here alone, never on the board), the viewers and remotes connected, and
// "Novi kljuc / prekini sve". Hidden until F3 in the console shows it, so that the
// remote's code is not on the console's screen unasked.
class RoomPanel : public QGroupBox {
public:
    RoomPanel(room::RoomServer& server, QWidget& console);

private:
    void apply();
    void showState();

    room::RoomServer& server_;
    QCheckBox* on_ = nullptr;
    QComboBox* address_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* audienceCode_ = nullptr;
    QLabel* remoteCode_ = nullptr;
    QLabel* counts_ = nullptr;
};

} // namespace console
