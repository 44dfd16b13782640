#pragma once

#include <QWidget>

class TForm;

// The window of a form: paints its background, and turns Qt's paint, close,
// activation and resize events into the form's.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* form);
    TForm* Form() const { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TForm* form_;
};

// Gives a key press to the form of its window first, when that form previews keys,
// and lets Enter click the right button. True when the key was used up.
bool RouteKeyPress(QObject* receiver, class QKeyEvent* event);
