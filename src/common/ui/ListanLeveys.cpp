#include "common/ui/ListanLeveys.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Ohjainalue.h"
#include "common/ui/TabStopDelegate.h"

#include <QHash>
#include <QHelpEvent>
#include <QLayout>
#include <QListWidget>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace common::ui {

namespace {

// Shows a line that the list cuts (at its right edge, or at its left when
// scrolled sideways) whole as its tooltip; a line with a tooltip of its own
// keeps it.
class LeikatunRivinVihje : public QObject {
public:
    static constexpr const char* Nimi = "LeikatunRivinVihje";

    static void asenna(QListWidget& lista)
    {
        if (!lista.findChild<QObject*>(Nimi, Qt::FindDirectChildrenOnly))
            new LeikatunRivinVihje(lista);
    }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        // The list may be going: only a tooltip's question is looked at.
        if (tapahtuma->type() != QEvent::ToolTip || kohde != nakyma_)
            return false;
        const auto* vihje = static_cast<QHelpEvent*>(tapahtuma);
        const QModelIndex rivi = lista_.indexAt(vihje->pos());
        if (!rivi.isValid() || !rivi.data(Qt::ToolTipRole).isNull())
            return false;
        const QRect paikka = lista_.visualRect(rivi);
        const int oikea = paikka.left() + lista_.sizeHintForIndex(rivi).width();
        if (paikka.left() >= 0 && oikea <= lista_.viewport()->width())
            return false;
        QToolTip::showText(vihje->globalPos(), rivi.data(Qt::DisplayRole).toString(), lista_.viewport(), paikka);
        return true;
    }

private:
    explicit LeikatunRivinVihje(QListWidget& lista) : QObject(&lista), lista_(lista), nakyma_(lista.viewport())
    {
        setObjectName(Nimi);
        nakyma_->installEventFilter(this);
    }

    QListWidget& lista_;
    QWidget* nakyma_;
};

// The width the window's controls ask for at least, with the list's present
// minimum, scrolled ones too.
int pieninLeveys(QWidget& ikkuna)
{
    return ohjaintenPieninLeveys(ikkuna);
}

// The list's tab-stop delegate, put in when the list draws its rows otherwise.
TabStopDelegate& riviruudut(QListWidget& lista)
{
    auto* piirtaja = qobject_cast<TabStopDelegate*>(lista.itemDelegate());
    if (!piirtaja) {
        piirtaja = new TabStopDelegate(&lista);
        lista.setItemDelegate(piirtaja);
    }
    return *piirtaja;
}

} // namespace

int listanLeveys(const QListWidget& lista)
{
    return lista.sizeHintForColumn(0) + 2 * lista.frameWidth() +
           lista.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &lista) + 4;
}

void levennaRiveilleen(QListWidget& lista)
{
    LeikatunRivinVihje::asenna(lista);
    QWidget& ikkuna = *lista.window();
    // The lines are measured in the font the window shows them in.
    ikkuna.ensurePolished();
    const int tarve = listanLeveys(lista);
    lista.setMinimumWidth(tarve);
    // A window wider than the area gives up from the list what it is too wide by.
    const int yli = pieninLeveys(ikkuna) - tyoalueenSisus(ikkuna).width();
    if (yli > 0) {
        lista.setMinimumWidth(std::max(tarve - yli, lista.minimumSizeHint().width()));
        pieninLeveys(ikkuna);
    }
}

void vieritaPisimpaanRiviin(QListWidget& lista)
{
    TabStopDelegate& piirtaja = riviruudut(lista);
    // Each line by itself, without the longest one of the lines before.
    piirtaja.setLongestLine(0);
    // Measuring a row as the list does lays its line out twice over, too slow
    // for a list of thousands: every line is sized field by field, within a
    // pixel of its laid-out width, and only the widest is measured whole, with
    // two pixels to spare for the others' rounding. A row with a font or an
    // icon of its own is measured whole.
    const QFontMetricsF mitat(lista.font());
    const QTextOption asettelu = piirtaja.textOption(lista.fontMetrics());
    QHash<QString, qreal> kentat;
    const auto kokonaan = [&](int i) { return lista.sizeHintForIndex(lista.model()->index(i, 0)).width(); };
    int pisin = 0;
    int levein = -1;
    qreal suurin = -1;
    for (int i = 0; i < lista.count(); ++i) {
        const QListWidgetItem& rivi = *lista.item(i);
        if (rivi.data(Qt::FontRole).isValid() || rivi.data(Qt::DecorationRole).isValid()) {
            pisin = std::max(pisin, kokonaan(i));
            continue;
        }
        const qreal arvio = TabStopDelegate::quickTextWidth(rivi.text(), mitat, asettelu, kentat);
        if (arvio > suurin) {
            suurin = arvio;
            levein = i;
        }
    }
    if (levein >= 0)
        pisin = std::max(pisin, kokonaan(levein) + 2);
    piirtaja.setLongestLine(pisin);
    // The list takes the size of its rows afresh.
    lista.doItemsLayout();
}

void vieritaRiviin(QListWidget& lista, int rivi)
{
    TabStopDelegate& piirtaja = riviruudut(lista);
    const int leveys = lista.sizeHintForIndex(lista.model()->index(rivi, 0)).width();
    if (leveys <= piirtaja.longestLine())
        return;
    piirtaja.setLongestLine(leveys);
    lista.doItemsLayout();
}

} // namespace common::ui
