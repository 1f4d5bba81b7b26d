#pragma once

#include <QList>
#include <QString>

// Manure of one type used by one parcel.
struct clsKaytettyLanta {
    qint32 fKeyLohko = 0;
    qint32 keyLantalaji = 0;
    double maaraM3 = 0;
};

// Manure used per parcel over the whole plan, for the stocks.
class clsColKaytetytLannat {
public:
    int lukumaara() const { return int(lannat_.size()); }
    void PoistaKaikkiLannat();

private:
    QList<clsKaytettyLanta> lannat_;
};
