#pragma once

#include "manure/Syyslannat.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QRadioButton;

// "Syksyn lanta": the autumn-manure notes of the plan's base parcels, listed
// from the notes the plan window holds.
class frmSyyslannat : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 9380;

    explicit frmSyyslannat(const SyyslannatMalli& malli, QWidget* parent = nullptr);

    // Shows the notes modally with the base parcel's lines selected.
    static void NaytaPeruslohkonSyyslanta(const SyyslannatMalli& malli, const QString& peruslohko,
                                          QWidget* parent = nullptr);
    // Fills the list as the chosen option says and selects the base parcel's lines.
    void TaytaLista(const QString& peruslohko = QString());

    QListWidget* lstLantamerkinnat;
    QRadioButton* optKaikkiVuodet;
    QRadioButton* optEdellinenVuosi;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

private:
    const SyyslannatMalli& malli_;
    QString peruslohko_;
};
