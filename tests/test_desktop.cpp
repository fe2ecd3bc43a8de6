// The Windows resource script as the build configures it. No resource compiler runs here,
// so its text is read the way one would: the fixed version numbers, the one Polish string
// table with its fields, the translation pair, and the icon file it names.
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace {

struct ResourceScript {
    QStringList lines;

    static ResourceScript load()
    {
        QFile f(QStringLiteral(WANTOMIERZ_RC_FILE));
        ResourceScript script;
        if (f.open(QIODevice::ReadOnly))
            script.lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        return script;
    }

    // Comments off, blanks trimmed.
    static QString code(const QString &line)
    {
        const qsizetype comment = line.indexOf(QStringLiteral("//"));
        return (comment < 0 ? line : line.left(comment)).trimmed();
    }

    // The statements between the BEGIN after the line that opens a block and its END.
    QStringList block(const QString &opening) const
    {
        QStringList inside;
        int depth = 0;
        bool found = false;
        for (const QString &raw : lines) {
            const QString line = code(raw);
            if (!found) {
                found = line == opening;
                continue;
            }
            if (line == QLatin1String("BEGIN")) {
                ++depth;
                continue;
            }
            if (line == QLatin1String("END")) {
                if (--depth == 0)
                    break;
                continue;
            }
            if (depth > 0 && !line.isEmpty())
                inside << line;
        }
        return inside;
    }

    // The value of a fixed statement of the VERSIONINFO header, like "FILEVERSION 3,0,0,5".
    QString header(const QString &keyword) const
    {
        for (const QString &raw : lines) {
            const QStringList words = code(raw).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.size() == 2 && words[0] == keyword)
                return words[1];
        }
        return QStringLiteral("<missing>");
    }

    // VALUE "name", "text" pairs of a string table, with "" inside a text read as ".
    static QMap<QString, QString> values(const QStringList &statements)
    {
        static const QRegularExpression value(
            QStringLiteral("^VALUE\\s+\"([^\"]*)\"\\s*,\\s*\"((?:[^\"]|\"\")*)\"$"));
        QMap<QString, QString> found;
        for (const QString &s : statements) {
            const QRegularExpressionMatch m = value.match(s);
            if (m.hasMatch())
                found.insert(m.captured(1), m.captured(2).replace(QStringLiteral("\"\""),
                                                                  QStringLiteral("\"")));
        }
        return found;
    }

    QString iconFile() const
    {
        static const QRegularExpression icon(QStringLiteral("^\\w+\\s+ICON\\s+\"([^\"]+)\"$"));
        for (const QString &raw : lines) {
            const QRegularExpressionMatch m = icon.match(code(raw));
            if (m.hasMatch())
                return m.captured(1);
        }
        return {};
    }
};

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private:
    ResourceScript script_;

private slots:
    void initTestCase()
    {
        script_ = ResourceScript::load();
        QVERIFY2(!script_.lines.isEmpty(), WANTOMIERZ_RC_FILE);
    }

    void fixedVersions_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file") << "FILEVERSION" << "3,0,0,5";
        QTest::newRow("product") << "PRODUCTVERSION" << "3,0,0,5";
        QTest::newRow("an application") << "FILETYPE" << "VFT_APP";
    }
    void fixedVersions()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, expected);
        QCOMPARE(script_.header(keyword), expected);
    }

    void oneStringTableInPolish()
    {
        // Exactly one table inside StringFileInfo, and it is the Polish one in code page 1250.
        QStringList tables;
        for (const QString &s : script_.block(QStringLiteral("BLOCK \"StringFileInfo\"")))
            if (s.startsWith(QLatin1String("BLOCK ")))
                tables << s;
        QCOMPARE(tables, QStringList{QStringLiteral("BLOCK \"041504E2\"")});
        const QStringList translation = script_.block(QStringLiteral("BLOCK \"VarFileInfo\""));
        QCOMPARE(translation, QStringList{QStringLiteral("VALUE \"Translation\", 0x0415, 0x04E2")});
    }

    void stringTableFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file version") << "FileVersion" << "3.0.0.5";
        QTest::newRow("product version") << "ProductVersion" << "1.0.0.0";
        QTest::newRow("company: the maker's address") << "CompanyName" << WANTOMIERZ_MAKER_ADDRESS;
        for (const char *empty : {"FileDescription", "InternalName", "OriginalFilename", "ProductName",
                                  "LegalCopyright", "LegalTrademarks", "Comments"})
            QTest::newRow(empty) << empty << "";
    }
    void stringTableFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const QMap<QString, QString> table =
            ResourceScript::values(script_.block(QStringLiteral("BLOCK \"041504E2\"")));
        QVERIFY2(table.contains(field), qPrintable(field + QStringLiteral(" is missing")));
        QCOMPARE(table.value(field), expected);
    }

    void stringTableHasNoOtherFields()
    {
        const QStringList statements = script_.block(QStringLiteral("BLOCK \"041504E2\""));
        const QStringList fields = ResourceScript::values(statements).keys();
        QCOMPARE(fields.size(), statements.size()); // every statement a well-formed VALUE
        QStringList expected{"Comments",        "CompanyName",      "FileDescription",
                             "FileVersion",     "InternalName",     "LegalCopyright",
                             "LegalTrademarks", "OriginalFilename", "ProductName",
                             "ProductVersion"};
        QCOMPARE(fields, expected);
    }

    void iconHoldsEverySize()
    {
        const QString path = script_.iconFile();
        QVERIFY2(QFileInfo::exists(path), qPrintable(QStringLiteral("icon file: ") + path));
        QImageReader reader(path, "ico");
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QList<int> sides;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            sides << image.width();
        }
        std::sort(sides.begin(), sides.end());
        // Explorer, the task bar and the title bar pick from these.
        QCOMPARE(sides, (QList<int>{16, 32, 48, 64, 128, 256}));
    }
};

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
