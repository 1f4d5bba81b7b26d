#pragma once

#include <QCheckBox>

class QFontMetrics;

namespace common::ui {

// The text at most `width` pixels wide. A trailing rate ("200 kg/ha", "312.5 kg")
// stays whole and the name before it is shortened in the middle, so that the
// start and the end of the name and the amount always show.
QString elideKeepingRate(const QString& text, const QFontMetrics& metrics, int width);

// A check box whose caption, a fertiliser with its rate, may be longer than the
// room its window gives it: it shows the caption shortened in the middle with the
// rate kept (elideKeepingRate), and the whole caption as its tooltip.
class ElidedCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ElidedCheckBox(const QString& text, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    const QString& fullText() const { return fullText_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFitting();

    QString fullText_;
};

} // namespace common::ui
