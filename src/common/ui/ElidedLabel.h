#pragma once

#include <QLabel>

namespace common::ui {

// A one-line label whose text may be longer than the room its window gives it:
// it asks for little more width than an ellipsis, so a long text never widens the
// window, and shows as much of the text as fits. While the text is cut its
// tooltip holds the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    // What of a long text gives way.
    enum class Shortening {
        // Its end, for "…".
        End,
        // A fertiliser caption's name, its N-P-K figures and rate kept whole
        // (elideFertiliserCaption); the label asks for room for those.
        FertiliserName,
    };

    explicit ElidedLabel(QWidget* parent = nullptr, Shortening shortening = Shortening::End);

    // What the label shows at its present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();

    Shortening shortening_;
};

} // namespace common::ui
