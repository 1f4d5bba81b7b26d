/*
 * Finds the N, P and K amounts a parcel's crop plan allows, by choosing the record of its crop
 * group and copying or adding up its figures. The overload with a file path reads the parcel and
 * its plan into local records and hands them to the other overload, which makes the choice. On
 * false the caller's figures are unchanged in both.
 */
#include "records/SallitutRavinnemaarat.h"

#include "plandb/Kasviryhmat.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/LohkoTietue.h"
#include "plandb/Lohkot.h"

namespace basSUUNNITELMA {

bool HaeSallitutRavinnemaarat(const LohkoTietue& lohko, const Kasvisuunnitelmat& s, SallitutRavinnemaarat& m)
{
    const std::optional<plandb::Kasviryhma> ryhma = plandb::kasviryhmaSanasta(lohko.tauluTamaVuosi);
    if (lohko.fKeyTamaVuosi == 0 || !ryhma)
        return false;
    switch (*ryhma) {
    case plandb::Kasviryhma::Vilja: {
        const ViljaTietue& v = s.vilja;
        // With a spring part of 80 and another part of 30, n becomes 110. For other cereals kevatN
        // and muuN are not written, so a reused struct keeps its earlier values there.
        if (v.syysvilja != 0) {
            m.kevatN = v.tarveEuNsvKevat;
            m.muuN = v.tarveEuN;
            m.n = m.kevatN + m.muuN;
        } else {
            m.n = v.tarveEuN;
        }
        // When bLannan15kgP is set, the sum of four stored figures takes the place of tarveEuP:
        // 10, 1, 2 and 3 allow 16.
        m.p = v.bLannan15kgP ? v.lantaEuP + v.dHiventenP + v.saantiLanP + v.seurVuodenEuP : v.tarveEuP;
        m.k = v.tarveK;
        break;
    }
    case plandb::Kasviryhma::Nurmi:
        m.n = s.nurmi.lblEuTarveYhtN;
        m.p = s.nurmi.lblEuTarveYhtP;
        m.k = s.nurmi.lblTarveYhtK;
        break;
    case plandb::Kasviryhma::Muut: {
        const MuutTietue& u = s.muut;
        m.n = u.tarveEuN;
        // The same choice as for cereals, from this record's own four fields.
        m.p = u.bLannan15kgP ? u.dHiventenP + u.saantiLanP + u.lblEuLantaP + u.lblSeurVuodenEuP : u.tarveEuP;
        m.k = u.tarveK;
        break;
    }
    case plandb::Kasviryhma::Marja:
        m.n = s.marja.lblTarveYhtN;
        m.p = s.marja.lblTarveYhtP;
        m.k = s.marja.lblTarveYhtK;
        break;
    }
    return true;
}

bool HaeSallitutRavinnemaarat(const QString& polku, qint32 keyLohko, SallitutRavinnemaarat& maarat)
{
    // The parcel's own plan, never the records of whichever parcel was planned last.
    LohkoTietue lohko;
    // The row must be read first, since the other two tests look at what it brought. They also
    // ensure a key and a known table word for the plan reading below.
    if (!basTIEDOSTOT::LueLohko(polku, keyLohko, lohko) || lohko.fKeyTamaVuosi == 0 ||
        !plandb::kasviryhmaSanasta(lohko.tauluTamaVuosi))
        return false;
    ViljaTietue vilja;
    NurmiTietue nurmi;
    MuutTietue muut;
    MarjaTietue marja;
    clsColLanta lannat;
    SiemenTietue siemen;
    Kasvinsuojelurivit kasvinsuojelu;
    Kasvisuunnitelmat suunnitelmat{vilja, nurmi, muut, marja, {lannat, siemen, kasvinsuojelu}};
    if (!basTIEDOSTOT::LueKasvinSuunnitelma(polku, lohko.tauluTamaVuosi, lohko.fKeyTamaVuosi, suunnitelmat))
        return false;
    // The argument types select the overload above, so this is not a recursion.
    return HaeSallitutRavinnemaarat(lohko, suunnitelmat, maarat);
}

} // namespace basSUUNNITELMA
