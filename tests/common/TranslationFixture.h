#pragma once

#include <algorithm>

// The program's translations for the tests that show its windows in each language: the .qm
// files the build made (share/linetally/translations) and the committed .ts files they come
// from. Needs the compile definitions that linetally_test_translations() (cmake/) gives.

#include "common/AccessKeys.h"
#include "common/TextLanguage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QByteArrayView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>
#include <memory>

namespace linetally::test {

// The languages of the build's translations ("de", "fr", ...), English not among them.
inline QStringList TranslatedLanguages() {
    return QStringLiteral(LINETALLY_TEST_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The name InstalledTranslation takes for LongerTexts.
inline const QString Longer = QStringLiteral("longer");

// A stand-in language for the layout's checks, whatever the translators have done so far: every
// text of the program's own is half as long again, each word of it lengthened ("Connect" reads
// "Connectööö"), and a colon at its end stands after a blank ("Status :"), as French writes it.
// Its %1, %2, ... and access keys stay as they are.
class LongerTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        // Only the program's own texts: Qt's own (QPlatformTheme, QFileDialog, ...) stay.
        const QByteArrayView name(context);
        if (name.size() > 1 && name.at(0) == 'Q' && QChar::isUpper(name.at(1)) && name != "QSettingsStorage")
            return QString();
        static const QRegularExpression word(QStringLiteral("(?<![%&])[[:alpha:]]{2,}"));
        QString text = QString::fromUtf8(source);
        QList<QRegularExpressionMatch> words;
        for (QRegularExpressionMatchIterator all = word.globalMatch(text); all.hasNext();)
            words.append(all.next());
        for (auto each = words.crbegin(); each != words.crend(); ++each)
            text.insert(each->capturedEnd(), QString(each->capturedLength() / 2 + 1, QChar(0xf6)));
        if (text.endsWith(QLatin1Char(':')) && !text.endsWith(QLatin1String(" :")))
            text.insert(text.size() - 1, QLatin1Char(' '));
        return text;
    }
};

// The build's translation of a language installed into the running application, and that
// language made the one of the texts' figures, for as long as it lives; English (an empty
// language) installs nothing, Longer installs LongerTexts with the figures written as French
// writes them. Windows made meanwhile speak it.
class InstalledTranslation {
public:
    explicit InstalledTranslation(const QString& language) {
        if (language.isEmpty())
            return;
        if (language == Longer) {
            m_translator = std::make_unique<LongerTexts>();
            m_loaded = true;
        } else {
            m_translator = std::make_unique<QTranslator>();
            m_loaded = m_translator->load(QStringLiteral(LINETALLY_TEST_QM_FOLDER "/linetally_%1.qm").arg(language));
        }
        QCoreApplication::installTranslator(m_translator.get());
        SetTextLanguage(language == Longer ? QStringLiteral("fr") : language);
    }
    ~InstalledTranslation() {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        SetTextLanguage(QString());
    }
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;

    // English, or the build's .qm file of the language was read.
    bool loaded() const { return !m_translator || m_loaded; }

private:
    std::unique_ptr<QTranslator> m_translator;
    bool m_loaded = false;
};

// One finished entry of a .ts file.
struct TsEntry {
    QString context;
    QString source;
    QString translation;
};

// The finished entries of the committed linetally_<language>.ts, read as Qt Linguist writes
// them; unfinished entries (which the build leaves out) are not among them. Empty when the
// file cannot be read.
inline QList<TsEntry> FinishedEntries(const QString& language) {
    QFile file(QStringLiteral(LINETALLY_TEST_TS_FOLDER "/linetally_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    TsEntry entry;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                entry = TsEntry{context, QString(), QString()};
            } else if (xml.name() == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (finished && !entry.translation.isEmpty())
                entries.append(entry);
            finished = false;
        }
    }
    return xml.hasError() ? QList<TsEntry>() : entries;
}

// What a window shows in words: its title, its controls' captions, texts, list items, grid
// headers, accessible names and descriptions, the texts drawn in its charts, and the items of
// the menus given (the tray menu).
inline QStringList ShownTexts(QWidget* window, const QList<QMenu*>& menus = {}) {
    QStringList texts{window->windowTitle()};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        texts.append(widget->accessibleName());
        texts.append(widget->accessibleDescription());
        texts.append(widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append(button->text());
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            texts.append(frame->title());
        else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts.append(list->itemText(i));
        } else if (auto* box = qobject_cast<QLineEdit*>(widget))
            texts.append(box->text());
        else if (auto* grid = qobject_cast<QAbstractItemView*>(widget); grid && grid->model()) {
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                texts.append(grid->model()->headerData(c, Qt::Horizontal).toString());
        } else if (auto* view = qobject_cast<QGraphicsView*>(widget); view && view->scene()) {
            for (const QGraphicsItem* item : view->scene()->items()) {
                if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
                    texts.append(text->toPlainText());
                else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
                    texts.append(simple->text());
            }
        }
    }
    for (QMenu* menu : menus) {
        for (QAction* action : menu->actions())
            texts.append(action->text());
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// Whether `text` is what `pattern` (a source text or a translation, with %1, %2, ...) makes,
// with or without its access keys.
inline bool MadeBy(const QString& pattern, const QString& text) {
    for (const QString& form : {pattern, WithoutAccessKeys(pattern)}) {
        QString expression = QRegularExpression::escape(form);
        // escape() writes a placeholder's % as \%.
        expression.replace(QRegularExpression(QStringLiteral(R"(\\?%L?[1-9])")), QStringLiteral("(.*)"));
        if (QRegularExpression(QStringLiteral("^(?:%1)$").arg(expression),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(text)
                .hasMatch())
            return true;
    }
    return false;
}

// The shown texts that are still English where the .ts has a translation of them: each shown
// text that a finished entry's source text makes and its translation does not, with the
// translation it should be. Entries of placeholders and punctuation alone ("%1: %2") tell
// nothing and are passed over, and so are those of one letter (the unit "B"), which the
// fixtures' connection names ("A", "B") make too. A text that a translation makes is in the
// language already, even where an English text with a placeholder could make it as well
// ("%1 minutes" and the French "Limite en minutes").
inline QStringList EnglishLeft(const QStringList& shown, const QList<TsEntry>& entries) {
    static const QRegularExpression letter(QStringLiteral("[[:alpha:]]"));
    QStringList english;
    for (const QString& text : shown) {
        if (std::none_of(entries.begin(), entries.end(), [&text](const TsEntry& entry) {
                return entry.translation != entry.source && MadeBy(entry.translation, text);
            }))
            english.append(text);
    }
    QStringList left;
    for (const TsEntry& entry : entries) {
        if (entry.translation == entry.source ||
            QString(entry.source).remove(QRegularExpression(QStringLiteral("%L?[1-9]"))).count(letter) < 2)
            continue;
        for (const QString& text : english) {
            if (MadeBy(entry.source, text))
                left.append(QStringLiteral("\"%1\" (%2: \"%3\")").arg(text, entry.context, entry.translation));
        }
    }
    return left;
}

// The shown texts that come from the .ts: each one a finished entry's translation makes.
inline qsizetype TranslatedCount(const QStringList& shown, const QList<TsEntry>& entries) {
    qsizetype count = 0;
    for (const QString& text : shown) {
        for (const TsEntry& entry : entries) {
            if (entry.translation != entry.source && MadeBy(entry.translation, text)) {
                ++count;
                break;
            }
        }
    }
    return count;
}

} // namespace linetally::test
