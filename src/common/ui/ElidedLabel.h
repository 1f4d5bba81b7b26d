#pragma once

#include <QLabel>

namespace common::ui {

// A one-line label whose text may be longer than the room its window gives it:
// it asks for no more width than an ellipsis, so a long text never widens the
// window, and shows as much of the text as fits with "…" at the end. While the
// text is cut its tooltip holds the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // What the label shows at its present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();
};

} // namespace common::ui
