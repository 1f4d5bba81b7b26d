/*
 * Looks parcels up through a hash that is filled lazily: lookups index entries appended since the
 * last one, and a removal discards it all.
 */
#include "state/Suunnitelmahakemisto.h"

void Suunnitelmahakemisto::indeksoi() const
{
    for (; indeksoitu_ < alkiot_.size(); ++indeksoitu_) {
        const qint32 avain = alkiot_[indeksoitu_].keyLohko;
        // With duplicate keys the first place wins.
        if (!paikat_.contains(avain))
            paikat_.insert(avain, indeksoitu_);
    }
}

qsizetype Suunnitelmahakemisto::paikka(qint32 keyLohko) const
{
    indeksoi();
    return paikat_.value(keyLohko, 0);
}

SuunnitelmaHakemistoAlkio& Suunnitelmahakemisto::kirjattava(qint32 keyLohko)
{
    // Element 0 must exist first, since place 0 means "not found".
    if (alkiot_.isEmpty())
        alkiot_.append(SuunnitelmaHakemistoAlkio{});
    qsizetype i = paikka(keyLohko);
    if (i == 0) {
        SuunnitelmaHakemistoAlkio uusi;
        uusi.keyLohko = keyLohko;
        alkiot_.append(uusi);
        i = alkiot_.size() - 1;
    }
    return alkiot_[i];
}

void Suunnitelmahakemisto::removeAt(qsizetype i)
{
    alkiot_.removeAt(i);
    // The places behind it moved: they are indexed again when next asked.
    paikat_.clear();
    // Indexing restarts at 1: after entry 2 goes, old entry 3 is found at 2.
    indeksoitu_ = 1;
}
