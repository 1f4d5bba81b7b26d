#include "plandb/Lannoitteet.h"

#include "common/ErrorBoxes.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace basTIEDOSTOT {

namespace {

LannoiteTietue lueRivi(const platform::db::Statement& rivi)
{
    LannoiteTietue l;
    l.sallittuTilalla = qint16(rivi.integer("sallittuTilalla"));
    l.sallittuLohkolla = qint16(rivi.integer("sallittuLohkolla"));
    l.nimi = rivi.text("nimi");
    l.lyhenne = rivi.text("lyhenne");
    l.NPK = rivi.textOr("NPK", QString());
    l.txtLannoitetietojenPvm = rivi.textOr("txtLannoitetietojenPvm", QString());
    l.txtMyyja = rivi.textOr("txtMyyja", QString()).trimmed();
    l.hinta = float(rivi.real("hinta"));
    l.pvm = rivi.text("pvm").leftJustified(10, ' ', true);
    l.n = float(rivi.real("n"));
    l.p = float(rivi.real("p"));
    l.k = float(rivi.real("k"));
    l.b = float(rivi.real("b"));
    l.Cu = float(rivi.real("Cu"));
    l.Mn = float(rivi.real("Mn"));
    l.Zn = float(rivi.real("Zn"));
    l.Mg = float(rivi.real("Mg"));
    l.S = float(rivi.realOr("S", 0));
    l.Se = float(rivi.realOr("Se", 0));
    l.Ca = float(rivi.realOr("Ca", 0));
    l.Cd = float(rivi.realOr("Cd", 0));
    l.kaytto = qint16(rivi.integer("kaytto"));
    l.aloitusvarasto = float(rivi.real("aloitusvarasto"));
    l.varasto = float(rivi.real("varasto"));
    l.kaytetty = float(rivi.real("kaytetty"));
    l.bTigoLannoite = rivi.boolean("bTigoLannoite");
    l.bLuomuLannoite = rivi.boolean("bLuomuLannoite");
    l.bViipurinLannoite = rivi.boolean("bViipurinLannoite");
    // A named fertiliser whose seller is not known shows "?" in the seller column.
    if (l.txtMyyja.isEmpty() && !l.nimi.trimmed().isEmpty())
        l.txtMyyja = "?";
    return l;
}

} // namespace

bool LueLannoitteet(const QString& polku, LannoiteTaulukkoTyyppi& taulukko)
{
    try {
        const auto tietokanta = platform::db::Database::open(polku);
        auto lukumaara = tietokanta.prepare("SELECT count(*) AS n FROM LANNOITTEET");
        lukumaara.next();
        const qint64 n = lukumaara.integer("n");
        if (n == 0)
            return NaytaLevyvirhe();

        LannoiteTaulukkoTyyppi luetut(n);
        auto rivit = tietokanta.prepare("SELECT * FROM LANNOITTEET");
        while (rivit.next()) {
            const qint64 avain = rivit.integer("keyLannoitteet");
            if (avain < 0 || avain >= n) {
                return NaytaLevyvirhe({platform::db::GeneralFailure,
                                       QString("Lannoitteen numero %1 on taulukon ulkopuolella").arg(avain)});
            }
            luetut[avain] = lueRivi(rivit);
        }
        taulukko = std::move(luetut);
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaLevyvirhe(virhe);
    }
}

} // namespace basTIEDOSTOT
