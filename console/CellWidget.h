// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One board cell in the console, drawn with its term at all times.
#pragma once

#include "watch/BoardSnapshot.h"

#include <QWidget>

#include <functional>

namespace console {

// One board cell in the console: its term at all times, in the board's colours,
// with a dashed frame and slanted letters while the audience cannot see it yet.
// A cell that can be clicked takes clicks only while the board's cell does.
class CellWidget : public QWidget {
public:
    explicit CellWidget(QWidget* parent = nullptr);

    void SetState(const watch::CellState& state);
    const watch::CellState& State() const { return state_; }
    // Called for a click of the left button; a cell without it takes no clicks.
    void SetOnClick(std::function<void()> onClick);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    watch::CellState state_;
    std::function<void()> onClick_;
    bool pressed_ = false;
};

// The longest term a cell must show whole: twenty wide letters.
inline constexpr const char16_t* WidestTerm = u"ELEKTROENERGETIČARKA";

} // namespace console
