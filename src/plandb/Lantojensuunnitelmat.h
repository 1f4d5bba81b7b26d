#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <optional>

namespace plandb {

// The choice of suunnitelmienLannatSql made in memory, for files whose keys are
// all whole numbers (or Null): which stored plan a spreading belongs to. The
// plans are added as the engine lists them there: the crop tables in the order
// of Kasviryhmat, each table's rows in file order.
class Lantojensuunnitelmat {
public:
    struct Suunnitelma {
        int ryhma = 0; // the crop table's place in Kasviryhmat
        qint64 avain = 0;
        qint64 lohko = 0;
        std::optional<qint64> viimeinen; // the last spreading it keeps; none: Null
    };

    void lisaa(const Suunnitelma& suunnitelma);
    // The crop table (its place in Kasviryhmat) of the plan the spreading with
    // these plan key, parcel and own key belongs to; none when it belongs to no plan.
    std::optional<int> valitse(std::optional<qint64> avain, std::optional<qint64> lohko,
                               std::optional<qint64> keyLanta) const;

private:
    QHash<QPair<qint64, qint64>, QList<Suunnitelma>> avaimittain_;
};

} // namespace plandb
