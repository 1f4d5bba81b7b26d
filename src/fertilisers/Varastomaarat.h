#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "state/clsColKaytetytLannat.h"

#include <QList>
#include <QString>
#include <optional>

// What the read-only stock lists show: the stocks before a fertiliser choice,
// the fertilisers used and the manure used over the plan.
namespace LANNOITA {

// One line of a list: the fertiliser or manure type, its amount with the unit,
// and the fertiliser's catalogue index (0 on manure and total lines).
struct VarastolistanRivi {
    QString nimi;
    QString maara;
    qint16 lannoite = 0;

    bool operator==(const VarastolistanRivi&) const = default;
};

// A list's lines in catalogue order, its total line when it has one, and the
// message told instead of the list when there is no line.
struct Varastolistaus {
    QList<VarastolistanRivi> rivit;
    std::optional<VarastolistanRivi> yhteensa;
    QString eiRiveja;
};

// Every fertiliser with stock left, in whole kg.
Varastolistaus Lannoitevarastot(const LannoiteTaulukkoTyyppi& lannoitteet);
// Every fertiliser the plan uses, in whole kg, with the total rounded half up.
Varastolistaus KaytetytLannoitteet(const LannoiteTaulukkoTyyppi& lannoitteet);
// Every manure type the plan uses, in m3, with the total. Tonnes spread without
// a volume weight have no m3: they get a line of their own in tonnes, and the
// total adds them apart.
Varastolistaus KaytetytLannat(const LantalajiTaulukkoTyyppi& lantalajit, const clsColKaytetytLannat& kaytetyt);

} // namespace LANNOITA
