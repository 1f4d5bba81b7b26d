#pragma once

#include "maps/KartanSuunnitelma.h"
#include "plandb/KartanAvaimet.h"

namespace testing_support {

// A plan as the map windows see it: its links in memory, stored into its file.
class TestiSuunnitelma : public KartanSuunnitelma {
public:
    explicit TestiSuunnitelma(QString polku) : polku_(std::move(polku)) {}
    QString pubDBPolku() const override { return polku_; }
    Karttaliitokset& mcolKarttojenLiitokset() override { return liitokset_; }
    QList<LohkolistanRivi> lohkolistanRivit() const override { return {}; }
    // The links the plan file holds.
    QList<clsKartanAvaimet> tallennetut() const
    {
        QList<clsKartanAvaimet> rivit;
        basTIEDOSTOT::LueKartanAvaimet(polku_, rivit);
        return rivit;
    }

private:
    QString polku_;
    Karttaliitokset liitokset_;
};

} // namespace testing_support
