#include "shell/Asetustiedosto.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/TextEncoding.h"
#include "common/Tiedostot.h"
#include "platform/files/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace basTIEDOSTOT {

namespace {

// Reads the settings text item by item: a number ends at a comma or at the end
// of its line; a recent plan is the whole line, since a path may hold a comma.
class Asetusteksti {
public:
    explicit Asetusteksti(QString teksti) : teksti_(std::move(teksti)) {}

    std::optional<int> luku()
    {
        ohitaTyhjat();
        if (paikka_ >= teksti_.size())
            return std::nullopt;
        QString kohde;
        while (paikka_ < teksti_.size() && teksti_[paikka_] != ',' && teksti_[paikka_] != '\n')
            kohde += teksti_[paikka_++];
        if (paikka_ < teksti_.size())
            ++paikka_;
        bool ok = false;
        const double arvo = kohde.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(arvo))
            return std::nullopt;
        // Absurd values are left for the window-place limits to correct.
        constexpr double raja = std::numeric_limits<int>::max() / 2;
        return int(std::lround(std::clamp(arvo, -raja, raja)));
    }

    std::optional<QString> rivi()
    {
        while (paikka_ < teksti_.size()) {
            ohitaTyhjat();
            const qsizetype loppu = teksti_.indexOf('\n', paikka_);
            const qsizetype rivinLoppu = loppu < 0 ? teksti_.size() : loppu;
            const QString kohde = teksti_.mid(paikka_, rivinLoppu - paikka_);
            paikka_ = rivinLoppu + 1;
            if (!kohde.isEmpty())
                return kohde;
        }
        return std::nullopt;
    }

private:
    void ohitaTyhjat()
    {
        while (paikka_ < teksti_.size() && (teksti_[paikka_] == ' ' || teksti_[paikka_] == '\t'))
            ++paikka_;
    }

    QString teksti_;
    qsizetype paikka_ = 0;
};

QString tekstiksi(const QByteArray& tavut)
{
    // Written as UTF-8; a file from a single-byte code page reads as Latin-1.
    QString teksti = common::utf8OrLatin1(tavut);
    teksti.remove('\r');
    return teksti;
}

// Whether the file already holds exactly these bytes and could be written as it
// stands: the settings are written at every end, most often unchanged. A file
// that could not be written is written all the same, so that the user hears of it.
bool onJoKirjoitettu(const QString& polku, const QByteArray& tavut)
{
    QFile tiedosto(polku);
    if (tiedosto.size() != tavut.size() || !tiedosto.open(QIODevice::ReadOnly) || tiedosto.readAll() != tavut)
        return false;
    const QFileInfo tieto(polku);
    return tieto.isWritable() && QFileInfo(tieto.absolutePath()).isWritable();
}

} // namespace

bool LueAsetustiedosto(AsetuksetTietue& asetukset, QStringList& viimeiset)
{
    auto epaonnistui = [](const QString& kansionNimi) {
        common::show("Ohjelman alustustiedoston \"" + AsetustiedostonNimi + "\" lukeminen epäonnistuu hakemistosta " +
                         kansionNimi + ". Ohjelma on asennettava uudelleen.",
                     common::Icon::Warning);
        return false;
    };
    const QString polku = asetukset.Asetustiedosto.trimmed();
    if (polku.isEmpty())
        return epaonnistui("Tuntematon hakemisto ");
    const QString kansio = QFileInfo(polku).path() + '/';

    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly))
        return epaonnistui(kansio);
    Asetusteksti teksti(tekstiksi(tiedosto.readAll()));

    int* kohteet[] = {&asetukset.Yla, &asetukset.Vasen, &asetukset.Korkeus, &asetukset.Leveys};
    int luvut[4];
    for (int i = 0; i < 4; ++i) {
        const auto luku = teksti.luku();
        if (!luku)
            return epaonnistui(kansio);
        luvut[i] = *luku;
    }
    for (int i = 0; i < 4; ++i)
        *kohteet[i] = luvut[i];

    viimeiset.clear();
    while (viimeiset.size() < ViimeisiaEnintaan) {
        const auto rivi = teksti.rivi();
        if (!rivi)
            break;
        const qsizetype yhtasuuri = rivi->indexOf('=');
        viimeiset << (yhtasuuri < 0 ? *rivi : rivi->mid(yhtasuuri + 1));
    }
    return true;
}

bool KirjoitaAsetustiedosto(const AsetuksetTietue& asetukset, const QStringList& viimeiset)
{
    const QString polku = asetukset.Asetustiedosto.trimmed();
    QString teksti = QString("%1\n%2\n%3\n%4\n")
                         .arg(asetukset.Yla)
                         .arg(asetukset.Vasen)
                         .arg(asetukset.Korkeus)
                         .arg(asetukset.Leveys);
    for (const QString& polkuViimeinen : viimeiset)
        teksti += "tiedosto=" + polkuViimeinen + "\n";

    const QByteArray tavut = teksti.toUtf8();
    if (onJoKirjoitettu(polku, tavut))
        return true;
    for (;;) {
        // The settings take the file's place only when all of them are on the disk.
        platform::files::WholeFile tiedosto(polku);
        if (tiedosto.open()) {
            tiedosto.device().write(tavut);
            if (tiedosto.commit())
                return true;
        }
        const qint32 numero = common::tiedostovirheenNumero(tiedosto.error(), polku);
        if (KysyLevyvirheesta(numero) != Uudelleen)
            return false;
    }
}

} // namespace basTIEDOSTOT
