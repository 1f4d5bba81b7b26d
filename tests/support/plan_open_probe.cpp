// Opens a plan from a process of its own, as the program does: run by root it
// first becomes the user "nobody", so that tests meet files and folders of
// another user.
// Usage: plan_open_probe <plan>                 opens it for writing, as the plan window
//        plan_open_probe --year <plan>          reads its planning year, as a plan reader
//        plan_open_probe --copy <plan> <target> copies it, as "Tallenna nimellä"
// Prints "opened" or "refused" (or "nouser" when it cannot change its user),
// then on one line the texts of the messages the open showed, as a JSON array.
#include "common/Presenter.h"
#include "plandb/Tila.h"
#include "plandb/WritablePlan.h"
#include "plans/Tiedostovalinta.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

class Printer : public common::Presenter {
public:
    common::Answer show(const common::Message& message) override
    {
        texts << message.text;
        return common::Answer::Ok;
    }
    QStringList texts;
};

constexpr uid_t Nobody = 65534;

bool open(const QStringList& arguments)
{
    if (arguments.size() == 1)
        return plandb::WritablePlan::open(arguments[0]) != nullptr;
    if (arguments.size() == 2 && arguments[0] == "--year") {
        QString year;
        return basTIEDOSTOT::LueSuunnitteluvuosi(arguments[1], year);
    }
    if (arguments.size() == 3 && arguments[0] == "--copy")
        return !Tiedostovalinta::KopioiSuunnitelma(arguments[1], arguments[2]).isEmpty();
    std::fputs("usage: plan_open_probe [--year | --copy] <plan> [<target>]\n", stderr);
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
        std::puts("nouser");
        return 3;
    }
    Printer printer;
    common::setPresenter(&printer);
    const bool opened = open(arguments);
    std::puts(opened ? "opened" : "refused");
    std::puts(QJsonDocument(QJsonArray::fromStringList(printer.texts)).toJson(QJsonDocument::Compact).constData());
    return opened ? 0 : 1;
}
