#include "common/Tiedostot.h"

#include "common/Presenter.h"
#include "common/SzddExpander.h"
#include "platform/files/WholeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path from outside may be empty or hold a NUL, which would cut the name the
// system sees short; neither names anything.
bool kelvotonPolku(const QString& polku)
{
    return polku.isEmpty() || polku.contains(QChar(0));
}

qint32 numeroJarjestelmavirheesta(int virhe)
{
    switch (virhe) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return 76;
    case EACCES:
    case EPERM:
        return 70;
    case EIO:
    case ENOMEM:
    case EMFILE:
    case ENFILE:
        return 57;
    default:
        return 75;
    }
}

struct KansionSulkija {
    void operator()(DIR* kansio) const { ::closedir(kansio); }
};

// "*" and "?" of a name pattern; everything else stands for itself.
QRegularExpression nimimalli(const QString& malli)
{
    QString lauseke;
    QString kirjaimellinen;
    for (const QChar merkki : malli) {
        if (merkki != '*' && merkki != '?') {
            kirjaimellinen += merkki;
            continue;
        }
        lauseke += QRegularExpression::escape(kirjaimellinen) + (merkki == '*' ? ".*" : ".");
        kirjaimellinen.clear();
    }
    lauseke += QRegularExpression::escape(kirjaimellinen);
    return QRegularExpression(QRegularExpression::anchoredPattern(lauseke),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

bool onNimimalli(const QString& nimi)
{
    return nimi.contains('*') || nimi.contains('?');
}

// The files of the folder whose names match the pattern, in any letter case as
// the patterns of map files ("*.bmp") have always been meant. Folders are never
// among them; a folder that cannot be listed has none.
QStringList poistettavatTiedostot(const QString& kansio, const QString& malli)
{
    QStringList tiedostot;
    const QRegularExpression lauseke = nimimalli(malli);
    QDirIterator kohdat(kansio.isEmpty() ? QStringLiteral(".") : kansio, QDir::Files | QDir::Hidden);
    while (kohdat.hasNext()) {
        kohdat.next();
        if (lauseke.match(kohdat.fileName()).hasMatch())
            tiedostot << kansio + kohdat.fileName();
    }
    return tiedostot;
}

// The user's own trash, ready to take a file: its folders made where missing,
// and a new information file can be made in it. Qt's move into the trash falls
// back on a "files" folder under the current folder when this trash cannot be
// made, and says the file went into the trash; and it tries for ever when no
// information file can be made (a full disk, a folder the user may not write).
// Neither may happen to a plan, so without a ready trash nothing is moved.
bool roskakoriValmis()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        return false;
    const QString roskakori = data + "/Trash";
    const bool uusi = !QFileInfo::exists(roskakori);
    for (const QString& kansio : {roskakori + "/files", roskakori + "/info"}) {
        if (!QFileInfo(kansio).isDir() && !QDir().mkpath(kansio))
            return false;
    }
    // The trash is the user's alone, as the desktop makes it.
    if (uusi)
        QFile::setPermissions(roskakori, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QTemporaryFile koe(roskakori + "/info/.aravo-XXXXXX");
    return koe.open();
}

bool vahvistaPoisto(const QStringList& tiedostot)
{
    const QString teksti =
        tiedostot.size() == 1
            ? "Haluatko varmasti siirtää tiedoston \"" + QFileInfo(tiedostot.first()).fileName() + "\" roskakoriin?"
            : "Haluatko varmasti siirtää nämä " + QString::number(tiedostot.size()) + " tiedostoa roskakoriin?";
    return common::ask(teksti, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) ==
           common::Answer::Yes;
}

} // namespace

namespace basTIEDOSTOT {

bool TiedostoOnOlemassa(const QString& polku, bool ilmoita)
{
    const QFileInfo tiedosto(polku);
    if (tiedosto.exists())
        return !tiedosto.isDir();
    if (ilmoita) {
        // A folder on the way that cannot be read stands for the drive that is not ready.
        const QFileInfo kansio(tiedosto.absolutePath());
        const bool asemaLukukelvoton = kansio.exists() && !kansio.isReadable();
        common::show(asemaLukukelvoton
                         ? QString("Asemaa ei voida lukea.")
                         : "Haettavaa tiedostoa ei löydy levyltä. Tiedosto on poistettu tai kansio on väärä.\nPuuttuva "
                           "tiedosto on: " +
                               QDir::toNativeSeparators(tiedosto.absoluteFilePath()),
                     common::Icon::Warning);
    }
    return false;
}

bool OnkoAsemaLuettavissa(const QString& kansio)
{
    return !kansio.isEmpty() && common::kansionVirheenNumero(kansio) == 0;
}

bool OnkoKansioLuettavissa(const QString& kansio, qint32& virheenNumero)
{
    if (kansio.isEmpty())
        return false;
    virheenNumero = common::kansionVirheenNumero(kansio);
    return virheenNumero == 0;
}

bool OnkoKansioTyhja(const QString& kansio)
{
    if (kelvotonPolku(kansio))
        return false;
    QString polku = kansio;
    if (polku.size() > 1 && polku.endsWith('/'))
        polku.chop(1);
    const QFileInfo tieto(polku);
    if (tieto.exists() && !tieto.isDir())
        return false;
    // A folder that is missing or cannot be listed lists nothing, so it counts as empty.
    QDirIterator kohdat(polku, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return !kohdat.hasNext();
}

bool OnkoNimiKaytossa(const QString& polku)
{
    bool kaytossa = true; // when the name cannot be looked up, it cannot be given either
    if (!kelvotonPolku(polku)) {
        const QByteArray nimi = QFile::encodeName(polku);
        struct stat tila {};
        if (::stat(nimi.constData(), &tila) == 0)
            kaytossa = !S_ISDIR(tila.st_mode);
        else if (errno == ENOENT || errno == ENOTDIR)
            kaytossa = ::lstat(nimi.constData(), &tila) == 0; // a link to nowhere still holds the name
    }
    if (kaytossa)
        common::show("Antamasi nimi on jo käytössä. Muuta nimeä tai kansiota.", common::Icon::Warning);
    return kaytossa;
}

} // namespace basTIEDOSTOT

namespace PERUS {

QString EiRoskakoriin(const QString& mita, const QString& polku, const QString& seuraus)
{
    return mita + " ei voitu siirtää roskakoriin:\n" + QDir::toNativeSeparators(polku) +
           "\n\nRoskakoria ei voi käyttää tai tiedostoa ei voi siirtää. " + seuraus;
}

qint16 PoistaTiedostoRoskakoriin(const QString& polku, bool vahvista, bool naytaNimet)
{
    Q_UNUSED(naytaNimet); // moving into the trash is quick and shows no progress window
    if (kelvotonPolku(polku))
        return PoistoEpaonnistui;
    const qsizetype viiva = polku.lastIndexOf('/');
    const QString kansio = polku.left(viiva + 1);
    const QString nimi = polku.mid(viiva + 1);
    const bool malli = onNimimalli(nimi);

    QStringList tiedostot;
    if (malli) {
        tiedostot = poistettavatTiedostot(kansio, nimi);
        if (tiedostot.isEmpty())
            return Poistettu; // nothing matches, so nothing of it is left
    } else {
        const QFileInfo tieto(polku);
        if (!tieto.exists() || tieto.isDir())
            return PoistoEpaonnistui;
        tiedostot << polku;
    }

    // Nobody is asked about a move that cannot be made.
    if (!roskakoriValmis())
        return PoistoEpaonnistui;
    if (vahvista && !vahvistaPoisto(tiedostot))
        return EiPoistettu;
    for (const QString& tiedosto : std::as_const(tiedostot)) {
        if (!QFile::moveToTrash(tiedosto))
            return PoistoEpaonnistui;
    }
    if (malli)
        return Poistettu;
    return basTIEDOSTOT::TiedostoOnOlemassa(polku, false) ? EiPoistettu : Poistettu;
}

bool PuraTiedosto(const QString& lahde, const QString& kohde)
{
    QFile lahdeTiedosto(lahde);
    if (kelvotonPolku(lahde) || !lahdeTiedosto.open(QIODevice::ReadOnly)) {
        common::show("Tiedostoa " + lahde + " ei voida lukea.", common::Icon::Warning);
        return false;
    }
    // The target appears only when all of it has been written: a failed expansion
    // must not leave a half picture that looks like a good one.
    platform::files::WholeFile kohdeTiedosto(kohde);
    if (kelvotonPolku(kohde) || !kohdeTiedosto.open()) {
        common::show("Kohdetiedostoa " + kohde + " ei voida luoda.", common::Icon::Warning);
        return false;
    }

    QByteArray sisalto = lahdeTiedosto.readAll();
    bool onnistui = lahdeTiedosto.error() == QFileDevice::NoError;
    if (onnistui && common::isSzdd(sisalto)) {
        common::SzddExpansion purettu = common::expandSzdd(sisalto);
        onnistui = purettu.ok();
        sisalto = std::move(purettu.data);
    }
    onnistui = onnistui && kohdeTiedosto.device().write(sisalto) == sisalto.size() && kohdeTiedosto.commit();
    if (!onnistui) {
        common::show("Tiedoston " + lahde + " purkaminen ei onnistu.");
        return false;
    }
    return true;
}

} // namespace PERUS

namespace common {

qint32 tiedostovirheenNumero(QFileDevice::FileError virhe, const QString& polku)
{
    switch (virhe) {
    case QFileDevice::NoError:
        return 0;
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
    case QFileDevice::FatalError:
    case QFileDevice::AbortError:
        return 57;
    case QFileDevice::ResourceError:
        return 61;
    case QFileDevice::PermissionsError:
        return 70;
    case QFileDevice::OpenError: {
        const QFileInfo tiedosto(polku);
        if (!QFileInfo(tiedosto.absolutePath()).isDir())
            return 76;
        if (tiedosto.exists() && !tiedosto.isWritable())
            return 70;
        return 75;
    }
    default:
        return 75;
    }
}

qint32 kansionVirheenNumero(const QString& kansio)
{
    if (kelvotonPolku(kansio))
        return 76;
    const QByteArray nimi = QFile::encodeName(kansio);
    // Listing the folder and testing that it may be entered tells what making it
    // the current folder would, without changing the current folder of the process.
    const std::unique_ptr<DIR, KansionSulkija> lista(::opendir(nimi.constData()));
    if (!lista)
        return numeroJarjestelmavirheesta(errno);
    if (::access(nimi.constData(), X_OK) != 0)
        return numeroJarjestelmavirheesta(errno);
    return 0;
}

} // namespace common
