#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for one map text of at most a given length.
class frmTeksti : public QDialog {
    Q_OBJECT
public:
    explicit frmTeksti(QWidget* parent = nullptr);

    // True and the text (trimmed, cut to the length) when the user accepted a
    // text that is not empty. The caption is the program's title when none is given.
    static bool PyydaTeksti(QString& rsUusiTeksti, int viMaxLen, const std::optional<QString>& rvntOpaste = {},
                            const std::optional<QString>& rvntVanhaTeksti = {},
                            const std::optional<QString>& rvntOtsikko = {}, QWidget* parent = nullptr);

    // Tests run the shown dialog here instead of its own event loop.
    static std::function<void(frmTeksti&)> Ajo;

    QLabel* lblOpaste;
    QLineEdit* txtTeksti;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdPeruuta;

private:
    void hyvaksy();

    bool hyvaksytty_ = false;
};
