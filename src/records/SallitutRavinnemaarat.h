#pragma once

#include <QString>

struct Kasvisuunnitelmat;
struct LohkoTietue;

// The largest N, P and K per hectare that a parcel's stored crop plan allows;
// the ledger's yearly balance is what was brought minus these.
namespace basSUUNNITELMA {

// For a winter cereal N is the spring part and the other part together, and
// both parts are handed back too.
struct SallitutRavinnemaarat {
    double n = 0;
    double p = 0;
    double k = 0;
    double kevatN = 0;
    double muuN = 0;
};

// The figures of the parcel's plan from the record of its crop group; false for
// a parcel without a plan or with an unknown crop-table word. Figures its group
// does not give are left as they came.
bool HaeSallitutRavinnemaarat(const LohkoTietue& lohko, const Kasvisuunnitelmat& suunnitelmat,
                              SallitutRavinnemaarat& maarat);

// The same for the parcel of the key, its row and stored plan read from the plan
// file into records of their own. False when it has no plan or it cannot be read.
bool HaeSallitutRavinnemaarat(const QString& polku, qint32 keyLohko, SallitutRavinnemaarat& maarat);

} // namespace basSUUNNITELMA
