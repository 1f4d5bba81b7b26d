#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace plans {

// The plan window's "Tase": the nutrient balance of the parcels selected in the
// list, shown as a message, from this year's plan or from the year before.
class ValittujenTase {
public:
    // What the command shows; the window gives them, tests script them.
    struct Ikkunat {
        // The balance-year question: 1 this plan, 0 the previous year, 2 rejected.
        std::function<int()> minkaVuodenTase;
        // The hourglass pointer on and off again.
        std::function<void(bool)> odotus;
        // The list's click: the current parcel read again.
        std::function<void()> klikkaaListaa;
    };

    explicit ValittujenTase(Ikkunat ikkunat);

    // Which figures the balance of the selected parcels stands on (a balance
    // basis of records/Taseet), asking when it is not plain: none when the user
    // cancelled. `onkoSuunnitelma` tells whether a parcel has a fertilisation plan.
    static std::optional<qint16> KysyTaseenVuosi(const QList<qint32>& valitut,
                                                 const std::function<bool(qint32)>& onkoSuunnitelma,
                                                 const std::function<int()>& minkaVuodenTase);

    // The command on the selected parcels' keys, in the list's order. Whatever it
    // shows (or when the user cancels), the list's click runs at the end.
    void Nayta(const QString& polku, const QList<qint32>& valitut);

private:
    void naytaTase(const QString& polku, const QList<qint32>& valitut);
    void odota(bool paalla);

    Ikkunat ikkunat_;
    bool odottaa_ = false;
};

} // namespace plans
