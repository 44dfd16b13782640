// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the benchmarks: a bare Qt Widgets program, linking no game code and
// not Qt Svg, with as many plain widgets as the game's six windows hold, each a label
// with a word of text (a baseline that drew no text would skip loading the font system,
// which any window with text pays for). Its first window is titled "Qt baseline"; the
// keys that open the game's five dialogs (Esc, F8, F7, F6, F1) open its other five
// windows, each as large as that dialog, modal and centred on the first, painted silver
// so that a benchmark can see them over the first.
// Run: baseline_qt    shows the window and idles until ended

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

struct WindowShape {
    int controls;
    int width;
    int height;
    int key; // the key that opens it; 0 for the first window
};

// The game's six windows: the board, then the exit confirmation, the editor, the
// duration dialog, the association choice and the help window.
const WindowShape windowShapes[] = {
    {62, 1040, 766, 0},        {5, 343, 170, Qt::Key_Escape}, {30, 770, 492, Qt::Key_F8},
    {3, 545, 209, Qt::Key_F7}, {3, 360, 243, Qt::Key_F6},     {7, 525, 256, Qt::Key_F1},
};

// Shows the dialog of a key pressed in the first window.
class DialogKeys : public QObject {
public:
    explicit DialogKeys(std::vector<std::pair<int, QWidget*>> dialogs)
        : dialogs_(std::move(dialogs)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (const auto& [dialogKey, dialog] : dialogs_) {
            if (dialogKey == key) {
                dialog->show();
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::pair<int, QWidget*>> dialogs_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 1)
        return 2;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    auto first = std::make_unique<QWidget>();
    std::vector<std::pair<int, QWidget*>> dialogs;
    for (const WindowShape& shape : windowShapes) {
        QWidget* window = first.get();
        if (shape.key) {
            window = new QWidget(first.get(), Qt::Dialog);
            window->setWindowModality(Qt::ApplicationModal);
            QPalette silver = window->palette();
            silver.setColor(QPalette::Window, QColor(192, 192, 192));
            window->setPalette(silver);
            dialogs.emplace_back(shape.key, window);
        }
        window->resize(shape.width, shape.height);
        for (int i = 0; i < shape.controls; ++i) {
            auto* child = new QLabel(QStringLiteral("Panel%1").arg(i), window);
            child->setGeometry(10 * i % 1000, 10 * i % 700, 100, 30);
        }
    }
    DialogKeys keys(std::move(dialogs));
    first->installEventFilter(&keys);
    first->setWindowTitle(QStringLiteral("Qt baseline"));
    first->show();
    return app.exec();
}
