#pragma once

#include "platform/mapcad/MapControl.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;

// "Tulosta kartta": the scale and the title of a map printout. The rules of the
// scale box are the core's (maps/Karttatulostus).
class frmKarttaPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmKarttaPrint(QWidget* parent = nullptr);

    // Shows the dialog centred, modal; the printout when the user chose "Tulosta".
    static std::optional<platform::mapcad::PrintJob> NaytaPrint(QWidget* parent);
    // Runs the shown dialog in place of its modal run (tests play the user here).
    static std::function<void(frmKarttaPrint&)> Ajo;

    std::array<QRadioButton*, 4> optPrtScale{};
    QLineEdit* txtScale;
    QLineEdit* txtOtsikko;
    QPushButton* cmdTulosta;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

private:
    void cmdTulosta_Click();
};
