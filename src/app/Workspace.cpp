/*
 * Keeps the workspace in QSettings as compact JSON text, with one key for each of toolbars, menus,
 * keys, menu usage, options and pane options. Every read goes through ReadObject, which yields an
 * empty object for text that is too long, fails to parse, or is not an object; each part then gets
 * that empty object. Every write goes through WriteIfChanged, which stores text only when it
 * differs from what is already there. LoadWorkspace hands each object to its part, and
 * SaveWorkspace collects each part's state.
 */
#include "app/Workspace.h"

#include "app/BarManager.h"
#include "app/CustomMenus.h"
#include "app/PersonalMenus.h"
#include "platform/ActionManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {

const QString kToolBars = QStringLiteral("Workspace/ToolBars");
const QString kMenus = QStringLiteral("Workspace/Menus");
const QString kKeyboard = QStringLiteral("Workspace/Keyboard");
const QString kMenuUsage = QStringLiteral("Workspace/MenuUsage");
const QString kOptions = QStringLiteral("Workspace/Options");
const QString kPanes = QStringLiteral("Workspace/Panes");

// A value far larger than any workspace writes is damaged: it is dropped unread.
constexpr qsizetype kMaxValueLength = 4 * 1024 * 1024;

QJsonObject ReadObject(const QSettings& settings, const QString& key)
{
    const QString value = settings.value(key).toString();
    if (value.size() > kMaxValueLength)
        return QJsonObject();
    // A missing key, unparsable text or a top-level array all give an empty object.
    return QJsonDocument::fromJson(value.toUtf8()).object();
}

void WriteIfChanged(QSettings& settings, const QString& key, const QJsonDocument& value)
{
    // An unchanged object serialises to the same compact text, so the comparison avoids rewriting
    // settings that did not change.
    const QString text = QString::fromUtf8(value.toJson(QJsonDocument::Compact));
    if (settings.value(key).toString() != text)
        settings.setValue(key, text);
}

// Only the commands whose keys differ from their defaults are kept.
QJsonObject SaveKeys(const ActionManager& actions)
{
    QJsonObject keys;
    for (const QString& id : actions.Ids()) {
        const QList<QKeySequence> now = actions.Keys(id);
        // Once a command's keys are back to their defaults, it disappears from the stored object.
        if (now == actions.DefaultKeys(id))
            continue;
        QJsonArray list;
        for (const QKeySequence& key : now)
            list.append(key.toString(QKeySequence::PortableText));
        keys.insert(id, list);
    }
    return keys;
}

void LoadKeys(const QJsonObject& keys, ActionManager& actions)
{
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        // An entry is skipped when StoredId gives an empty id or when the value is not an array.
        const QString id = actions.StoredId(it.key());
        if (id.isEmpty() || !it.value().isArray())
            continue;
        QList<QKeySequence> list;
        for (const QJsonValue& value : it.value().toArray()) {
            const QKeySequence key = QKeySequence::fromString(value.toString(), QKeySequence::PortableText);
            // Sequences that parse to nothing or to an unknown key are dropped. The command gets
            // whatever remains, possibly no keys at all.
            if (!key.isEmpty() && key[0] != QKeyCombination(Qt::Key_unknown))
                list.append(key);
        }
        actions.SetKeys(id, list);
    }
}

} // namespace

void LoadWorkspace(const QSettings& settings, const WorkspaceParts& parts)
{
    parts.bars->LoadToolBars(ReadObject(settings, kToolBars));
    parts.customMenus->Load(ReadObject(settings, kMenus));
    LoadKeys(ReadObject(settings, kKeyboard), *parts.actions);

    QStringList used;
    for (const QJsonValue& id : ReadObject(settings, kMenuUsage).value(QStringLiteral("used")).toArray())
        used.append(parts.actions->StoredId(id));
    parts.menus->SetUsed(used);

    const QJsonObject options = ReadObject(settings, kOptions);
    // A missing or non-boolean option keeps the fallback, which is the part's current value.
    auto flag = [&options](const char* name, bool fallback) {
        return options.value(QLatin1String(name)).toBool(fallback);
    };
    BarOptions bars;
    bars.toolTips = flag("toolTips", bars.toolTips);
    bars.keysInToolTips = flag("keysInToolTips", bars.keysInToolTips);
    bars.largeIcons = flag("largeIcons", bars.largeIcons);
    parts.bars->SetOptions(bars);
    parts.menus->SetAlwaysFullMenus(flag("alwaysFullMenus", parts.menus->AlwaysFullMenus()));
    parts.menus->SetFullMenusAfterDelay(flag("fullMenusAfterDelay", parts.menus->FullMenusAfterDelay()));
    const int animation = options.value(QStringLiteral("menuAnimation")).toInt();
    // An out-of-range number, such as 99 or -1, gives no animation.
    parts.customMenus->SetMenuAnimation(animation >= 0 && animation <= int(CustomMenus::Animation::Fade)
                                            ? CustomMenus::Animation(animation)
                                            : CustomMenus::Animation::None);
    parts.customMenus->SetMenuShadows(flag("menuShadows", parts.customMenus->MenuShadows()));
}

void SaveWorkspace(QSettings& settings, const WorkspaceParts& parts)
{
    WriteIfChanged(settings, kToolBars, QJsonDocument(parts.bars->SaveToolBars()));
    WriteIfChanged(settings, kMenus, QJsonDocument(parts.customMenus->Save()));
    WriteIfChanged(settings, kKeyboard, QJsonDocument(SaveKeys(*parts.actions)));

    QJsonArray used;
    for (const QString& id : parts.menus->Used())
        used.append(id);
    // The list is wrapped in an object because ReadObject accepts only objects.
    WriteIfChanged(settings, kMenuUsage, QJsonDocument(QJsonObject{{QStringLiteral("used"), used}}));

    const BarOptions& bars = parts.bars->Options();
    const QJsonObject options{
        {QStringLiteral("toolTips"), bars.toolTips},
        {QStringLiteral("keysInToolTips"), bars.keysInToolTips},
        {QStringLiteral("largeIcons"), bars.largeIcons},
        {QStringLiteral("alwaysFullMenus"), parts.menus->AlwaysFullMenus()},
        {QStringLiteral("fullMenusAfterDelay"), parts.menus->FullMenusAfterDelay()},
        {QStringLiteral("menuAnimation"), int(parts.customMenus->MenuAnimation())},
        {QStringLiteral("menuShadows"), parts.customMenus->MenuShadows()},
    };
    WriteIfChanged(settings, kOptions, QJsonDocument(options));
}

QJsonObject LoadPaneOptions(const QString& pane)
{
    // A pane with nothing stored gets an empty object.
    return ReadObject(QSettings(), kPanes).value(pane).toObject();
}

void SavePaneOptions(const QString& pane, const QJsonObject& options)
{
    QSettings settings;
    // Read, change and write back, so the options of other panes are kept.
    QJsonObject panes = ReadObject(settings, kPanes);
    panes.insert(pane, options);
    WriteIfChanged(settings, kPanes, QJsonDocument(panes));
}
