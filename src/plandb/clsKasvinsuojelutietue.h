#pragma once

#include <QList>
#include <QString>
#include <memory>

// One crop-protection substance of a crop plan with its dose per hectare.
struct clsKasvinsuojelutietue {
    qint32 lAvain = 0;
    qint32 lLohkonViiteavain = 0;
    qint32 lSuunnitelmanViiteavain = 0;
    QString sSuunnitelmanViitetaulu; // the plan's crop table (plandb::Kasviryhmat)
    QString sAineenNimi;
    QString sMaaranYksikko; // "g", "kg" or "l" per hectare
    double dKayttomaaraPerHa = 0;

    bool operator==(const clsKasvinsuojelutietue&) const = default;
};

// The crop-protection rows of a plan, shared between a crop form and the store.
using Kasvinsuojelurivit = QList<std::shared_ptr<clsKasvinsuojelutietue>>;
