#pragma once

#include "records/ui/Lohkolistailmoitus.h"

#include <QStringList>

class QLabel;

// The notice after a plan of the previous version was converted: the parcels
// whose fertiliser and manure entries moved to the ledger's second page without
// their nutrients, so that the user enters them again. The list can be printed.
class frmIlmoitaKirjanpitosiirto : public Lohkolistailmoitus {
    Q_OBJECT
public:
    explicit frmIlmoitaKirjanpitosiirto(QWidget* parent = nullptr);

    // Adds the parcels to the list in their order and shows the window modally; false.
    static bool Nayta(const QStringList& lohkot, QWidget* parent = nullptr);

    static constexpr int Ohjeaihe = 4945;
    static constexpr int RivejaSivulla = 50;
    static const QString Otsikko;
    static const QString ListanOtsikko;
    static const QString Selite;
    static const QString Muistutus;

    QLabel* lblOtsikko;
    QLabel* lblListanOtsikko;
    QLabel* lblSelite;

    // "Sulje", and the close box: the reminder first, and Cancel keeps the window.
    void reject() override;
};
