// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work left for the moments the program waits, done a piece at a time.
#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class QWidget;

// Pieces of work that wait until a window has first been painted and then run in the
// order they came, one each time the message loop has nothing else to do: a key or a
// click that comes meanwhile waits for one piece at most, never for all of them. While
// a modal window is up they wait until it is hidden.
class IdleWork : public QObject {
public:
    void Add(std::function<void()> piece);
    // The pieces start once the window has been painted for the first time.
    void StartAfterFirstPaint(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void schedule();
    void runNext();
    void waitUntilHidden(QWidget* modal);

    std::deque<std::function<void()>> pieces_;
    bool started_ = false;
    bool scheduled_ = false;
    QPointer<QWidget> firstPainted_;
    QPointer<QWidget> modal_;
};
