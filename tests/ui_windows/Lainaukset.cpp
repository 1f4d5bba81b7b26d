#include "Lainaukset.h"

#include <QRegularExpression>

#include <algorithm>

namespace ui_windows_tests {

namespace {

// A quoted text worth looking at: one with a letter in it, not a piece of the
// text between two quotes (which begins or ends with a space) and no value the
// program fills in.
bool kelpaa(const QString& t)
{
    static const QRegularExpression paikka("%\\d");
    return !t.isEmpty() && !t.front().isSpace() && !t.back().isSpace() &&
           std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }) && !t.contains(paikka);
}

// The pairs of double quotes in the text, the first line of the text being
// `rivi`: plain quotes pair in turn, typographic ones by their kind.
void parit(const QString& teksti, int rivi, QList<Lainaus>& tulos)
{
    static const QRegularExpression lainattu(QStringLiteral("\"([^\"]*)\"|“([^”]*)”|”([^”]*)”|«([^»]*)»|»([^«]*)«"));
    for (const QRegularExpressionMatch& m : lainattu.globalMatch(teksti)) {
        QString t;
        for (int i = 1; i <= m.lastCapturedIndex() && t.isEmpty(); ++i)
            t = m.captured(i);
        static const QRegularExpression valit("\\s+");
        if (kelpaa(t))
            tulos << Lainaus{t.replace(valit, " "), {}, rivi + int(teksti.left(m.capturedStart()).count(u'\n'))};
    }
}

} // namespace

QList<Lainaus> markdowninLainaukset(const QString& sisalto)
{
    QList<Lainaus> tulos;
    static const QRegularExpression koodi("`[^`]*`");
    const QStringList rivit = sisalto.split(u'\n');
    QString kappale;
    int alku = 0;
    bool koodilohko = false;
    const auto paata = [&] {
        parit(kappale, alku, tulos);
        kappale.clear();
    };
    for (int i = 0; i < rivit.size(); ++i) {
        const QString& r = rivit[i];
        if (r.trimmed().startsWith("```")) {
            paata();
            koodilohko = !koodilohko;
            continue;
        }
        if (koodilohko)
            continue;
        if (r.trimmed().isEmpty()) {
            paata();
            continue;
        }
        if (kappale.isEmpty())
            alku = i + 1;
        else
            kappale += u'\n';
        kappale += QString(r).replace(koodi, QStringLiteral(" "));
    }
    paata();
    return tulos;
}

QList<Lainaus> htmlnLainaukset(const QString& sisalto)
{
    // The tags give way to spaces, their line breaks kept, so that lines still count.
    QString teksti = sisalto;
    static const QRegularExpression tagi("<[^>]*>");
    for (QRegularExpressionMatchIterator it = tagi.globalMatch(sisalto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString korvaus = m.captured();
        for (QChar& c : korvaus) {
            if (c != u'\n')
                c = u' ';
        }
        teksti.replace(m.capturedStart(), m.capturedLength(), korvaus);
    }
    teksti.replace("&quot;", "\"")
        .replace("&nbsp;", " ")
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&amp;", "&");
    QList<Lainaus> tulos;
    parit(teksti, 1, tulos);
    return tulos;
}

namespace {

// Hands each text of the source's string literals to `kasittele` with the line
// it begins on; adjacent literals are one text.
template <class Kasittelija> void kayLiteraalit(const QString& sisalto, Kasittelija kasittele)
{
    QString literaali;
    int literaalinRivi = 0;
    int rivi = 1;
    bool kesken = false;
    const auto paata = [&] {
        if (!kesken)
            return;
        kesken = false;
        kasittele(literaali, literaalinRivi);
        literaali.clear();
    };
    const qsizetype n = sisalto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sisalto[i];
        if (c == u'\n') {
            ++rivi;
            continue;
        }
        if (c.isSpace())
            continue;
        if (c == u'/' && i + 1 < n && sisalto[i + 1] == u'/') {
            while (i + 1 < n && sisalto[i + 1] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && sisalto[i + 1] == u'*') {
            for (i += 2; i + 1 < n && !(sisalto[i] == u'*' && sisalto[i + 1] == u'/'); ++i)
                rivi += sisalto[i] == u'\n';
            ++i;
            continue;
        }
        if (c == u'\'') {
            // A character literal.
            for (++i; i < n && sisalto[i] != u'\''; ++i)
                i += sisalto[i] == u'\\';
            continue;
        }
        if (c == u'"') {
            if (!kesken) {
                kesken = true;
                literaalinRivi = rivi;
            }
            if (i > 0 && sisalto[i - 1] == u'R') {
                const qsizetype sulku = sisalto.indexOf(u'(', i);
                const QString loppu = u')' + sisalto.mid(i + 1, sulku - i - 1) + u'"';
                const qsizetype loppuu = sisalto.indexOf(loppu, sulku);
                literaali += sisalto.mid(sulku + 1, loppuu - sulku - 1);
                rivi += int(sisalto.mid(i, loppuu + loppu.size() - i).count(u'\n'));
                i = loppuu + loppu.size() - 1;
                continue;
            }
            for (++i; i < n && sisalto[i] != u'"'; ++i) {
                if (sisalto[i] == u'\\' && i + 1 < n) {
                    ++i;
                    literaali += sisalto[i] == u'n' ? QChar(u' ') : sisalto[i];
                } else {
                    literaali += sisalto[i];
                }
            }
            continue;
        }
        // Anything but a space or a comment between two literals ends the text;
        // a prefix (u8, u, L, R) or a macro's name before the next one does too.
        paata();
    }
    paata();
}

} // namespace

QList<Lainaus> lahteenLainaukset(const QString& sisalto)
{
    QList<Lainaus> tulos;
    kayLiteraalit(sisalto, [&](const QString& literaali, int rivi) {
        // Quotes that do not pair in the literal quote values the program fills in.
        if (literaali.count(u'"') % 2 == 0)
            parit(literaali, rivi, tulos);
        static const QRegularExpression yksinkertainen("'([A-ZÅÄÖ][a-zåäö][^']*)'");
        for (const QRegularExpressionMatch& m : yksinkertainen.globalMatch(literaali)) {
            if (kelpaa(m.captured(1)))
                tulos << Lainaus{m.captured(1), {}, rivi};
        }
    });
    return tulos;
}

QString literaalit(const QString& sisalto)
{
    QString tulos;
    kayLiteraalit(sisalto, [&](const QString& literaali, int) { tulos += literaali + u'\n'; });
    return tulos;
}

} // namespace ui_windows_tests
