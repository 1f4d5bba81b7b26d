#include "common/ui/NakyvissaPidettavat.h"

#include "common/WindowPlacement.h"
#include "common/ui/Ikkunat.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace common::ui {

namespace {

constexpr const char* PidaNakyvissaOminaisuus = "aravoPidaNakyvissa";

// The frame the desktop puts round the window: its own once the window
// manager has framed it, else that of the window it is kept over.
QMargins pidettavienKehysReunat(const QWidget& lomake, const QWidget& omistaja)
{
    const QWindow* ikkuna = lomake.windowHandle();
    const QMargins oma = ikkuna ? ikkuna->frameMargins() : QMargins();
    if (!oma.isNull())
        return oma;
    const QWindow* toinen = omistaja.windowHandle();
    return toinen ? toinen->frameMargins() : QMargins();
}

void siirraPidettavienOhi(QWidget& lomake)
{
    const QWidget* omistaja = lomake.parentWidget() ? lomake.parentWidget()->window() : nullptr;
    const QScreen* naytto = lomake.screen();
    if (!omistaja || !naytto)
        return;
    const QList<QRect> esteet = nakyvissaPidettavat(*omistaja);
    if (esteet.isEmpty())
        return;
    const QMargins m = pidettavienKehysReunat(lomake, *omistaja);
    // A window on the screen is where its inside is; one not shown yet is
    // placed by its frame.
    const QPoint kulma = lomake.isVisible() ? lomake.geometry().topLeft() - QPoint(m.left(), m.top()) : lomake.pos();
    const QRect kehys(kulma, lomake.size().grownBy(m));
    const std::optional<QPoint> paikka = common::placeClearOf(naytto->availableGeometry(), kehys, esteet);
    if (!paikka || *paikka == kulma)
        return;
    if (lomake.isVisible())
        lomake.setGeometry(QRect(*paikka + QPoint(m.left(), m.top()), lomake.size()));
    else
        lomake.move(*paikka);
}

// Moves a window not shown yet clear of the marked controls once it shows,
// after its centring on showing is done.
class SiirraPidettavienOhiNaytettaessa : public QObject {
public:
    static constexpr const char* Nimi = "SiirraPidettavienOhiNaytettaessa";

    explicit SiirraPidettavienOhiNaytettaessa(QWidget& lomake) : QObject(&lomake)
    {
        setObjectName(Nimi);
        lomake.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (kohde != parent() || tapahtuma->type() != QEvent::Show)
            return false;
        kohde->removeEventFilter(this);
        QTimer::singleShot(0, kohde, [lomake = QPointer<QWidget>(static_cast<QWidget*>(kohde))] {
            if (lomake && lomake->isVisible())
                siirraPidettavienOhi(*lomake);
        });
        deleteLater();
        return false;
    }
};

} // namespace

void pidaNakyvissa(QWidget& ohjain)
{
    ohjain.setProperty(PidaNakyvissaOminaisuus, true);
}

QList<QRect> nakyvissaPidettavat(const QWidget& ikkuna)
{
    QList<QRect> paikat;
    for (const QWidget* ohjain : ikkuna.findChildren<QWidget*>()) {
        if (!ohjain->property(PidaNakyvissaOminaisuus).toBool() || !ohjain->isVisible())
            continue;
        QRect nakyva(ohjain->mapToGlobal(QPoint(0, 0)), ohjain->size());
        for (const QWidget* y = ohjain->parentWidget(); y; y = y->isWindow() ? nullptr : y->parentWidget())
            nakyva &= QRect(y->mapToGlobal(QPoint(0, 0)), y->size());
        if (!nakyva.isEmpty())
            paikat << nakyva;
    }
    return paikat;
}

void KeskitaPidettavienOhi(QWidget& lomake)
{
    KeskitaLomake(lomake);
    if (lomake.isVisible())
        siirraPidettavienOhi(lomake);
    else if (!lomake.findChild<QObject*>(SiirraPidettavienOhiNaytettaessa::Nimi, Qt::FindDirectChildrenOnly))
        new SiirraPidettavienOhiNaytettaessa(lomake);
}

} // namespace common::ui
