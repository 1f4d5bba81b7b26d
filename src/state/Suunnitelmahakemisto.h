#pragma once

#include "state/Yhteenvedot.h"

#include <QHash>
#include <QList>

// The plan index: element 0 stays empty, each planned parcel has one entry from
// 1 on. A parcel's entry is found by its key in constant time.
class Suunnitelmahakemisto {
public:
    Suunnitelmahakemisto() = default;
    Suunnitelmahakemisto(std::initializer_list<SuunnitelmaHakemistoAlkio> alkiot) : alkiot_(alkiot) {}
    Suunnitelmahakemisto(QList<SuunnitelmaHakemistoAlkio> alkiot) : alkiot_(std::move(alkiot)) {}

    const QList<SuunnitelmaHakemistoAlkio>& alkiot() const { return alkiot_; }
    operator const QList<SuunnitelmaHakemistoAlkio>&() const { return alkiot_; }

    qsizetype size() const { return alkiot_.size(); }
    bool isEmpty() const { return alkiot_.isEmpty(); }
    const SuunnitelmaHakemistoAlkio& operator[](qsizetype i) const { return alkiot_[i]; }
    const SuunnitelmaHakemistoAlkio& last() const { return alkiot_.last(); }
    auto begin() const { return alkiot_.begin(); }
    auto end() const { return alkiot_.end(); }

    // The first entry of the parcel from 1 on; 0 when it has none.
    qsizetype paikka(qint32 keyLohko) const;
    // The parcel's entry, added at the end (after the empty element 0) when it has
    // none. Its key stays the parcel's.
    SuunnitelmaHakemistoAlkio& kirjattava(qint32 keyLohko);
    // An entry to change other than by its key.
    SuunnitelmaHakemistoAlkio& muutettava(qsizetype i) { return alkiot_[i]; }
    void removeAt(qsizetype i);

    friend bool operator==(const Suunnitelmahakemisto& a, const Suunnitelmahakemisto& b)
    {
        return a.alkiot_ == b.alkiot_;
    }
    friend bool operator==(const Suunnitelmahakemisto& a, const QList<SuunnitelmaHakemistoAlkio>& b)
    {
        return a.alkiot_ == b;
    }

private:
    void indeksoi() const;

    QList<SuunnitelmaHakemistoAlkio> alkiot_;
    // The first place of each key from 1 on, for the entries indexed so far.
    mutable QHash<qint32, qsizetype> paikat_;
    mutable qsizetype indeksoitu_ = 1;
};
