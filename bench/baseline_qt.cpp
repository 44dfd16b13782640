// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of the benchmarks: a bare Qt Widgets program, linking no game code and
// not Qt Svg, with as many plain widgets as the game's six windows hold, each a label
// with a word of text (a baseline that drew no text would skip loading the font system,
// which any window with text pays for). Its first window is titled "Qt baseline".
// Run: baseline_qt    shows the window and idles until ended

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// The game's six windows hold this many controls.
const int controlsPerWindow[] = {62, 5, 30, 3, 3, 7};

} // namespace

int main(int argc, char** argv) {
    if (argc != 1)
        return 2;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int count : controlsPerWindow) {
        auto window = std::make_unique<QWidget>();
        window->resize(1040, 766);
        for (int i = 0; i < count; ++i) {
            auto* child = new QLabel(QStringLiteral("Panel%1").arg(i), window.get());
            child->setGeometry(10 * i % 1000, 10 * i % 700, 100, 30);
        }
        windows.push_back(std::move(window));
    }
    windows.front()->setWindowTitle(QStringLiteral("Qt baseline"));
    windows.front()->show();
    return app.exec();
}
