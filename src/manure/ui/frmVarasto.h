#pragma once

#include "manure/LantavarastoMalli.h"

#include <QDialog>
#include <QList>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class frmLantamaara;

// "Varasto": the start stocks (m3) of the open plan's manure types, one row per
// type, with an estimate of the farm's manure to fill a box from. The rows
// follow the model; the window only moves their texts.
class frmVarasto : public QDialog {
    Q_OBJECT
public:
    explicit frmVarasto(QWidget* parent = nullptr);

    // Shows the window modally over the open plan; when accepted, the start
    // stocks are stored and the plan's manure types written to polkunimi. True
    // when accepted and written.
    bool MuutaLantavarasto(const QString& polkunimi);

    // The rows, at the element of their manure type; element 0 is unused (null).
    QList<QCheckBox*> chkLannoite;
    QList<QLineEdit*> txtVarasto;
    QList<QLabel*> lblJaljella;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;
    QPushButton* cmdArvioi;
    QPushButton* cmdOhje;

private:
    void luoRivit();
    void naytaRivi(int lantalaji);
    void chkLannoite_Click(int lantalaji, bool valittu);
    void cmdArvioi_Click();

    std::optional<LantavarastoMalli> malli_;
    QString polku_;
    QWidget* rivit_ = nullptr;
    // Made on the first estimate; goes with this window.
    frmLantamaara* lantamaara_ = nullptr;
};
