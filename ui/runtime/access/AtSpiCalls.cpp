#include "AtSpiCalls.h"

#include <algorithm>
#include <array>

namespace {

constexpr QStringView kAccessible = u"org.a11y.atspi.Accessible";
constexpr QStringView kApplication = u"org.a11y.atspi.Application";
constexpr QStringView kComponent = u"org.a11y.atspi.Component";
constexpr QStringView kAction = u"org.a11y.atspi.Action";
constexpr QStringView kText = u"org.a11y.atspi.Text";
constexpr QStringView kEditableText = u"org.a11y.atspi.EditableText";
constexpr QStringView kValue = u"org.a11y.atspi.Value";

constexpr auto kBridge = Handling::Bridge;
constexpr auto kGuard = Handling::Guard;
constexpr auto kRefused = Handling::Refused;

constexpr std::array kMethods{
    AtSpiMethod{kAccessible, u"GetChildAtIndex", u"i", kBridge},
    AtSpiMethod{kAccessible, u"GetChildren", u"", kBridge},
    AtSpiMethod{kAccessible, u"GetIndexInParent", u"", kBridge},
    AtSpiMethod{kAccessible, u"GetRelationSet", u"", kBridge},
    AtSpiMethod{kAccessible, u"GetRole", u"", kBridge},
    AtSpiMethod{kAccessible, u"GetRoleName", u"", kBridge},
    AtSpiMethod{kAccessible, u"GetLocalizedRoleName", u"", kBridge},
    AtSpiMethod{kAccessible, u"GetState", u"", kBridge},
    AtSpiMethod{kAccessible, u"GetAttributes", u"", kBridge},
    AtSpiMethod{kAccessible, u"GetApplication", u"", kBridge},
    AtSpiMethod{kAccessible, u"GetInterfaces", u"", kBridge},

    AtSpiMethod{kApplication, u"GetLocale", u"u", kBridge},
    AtSpiMethod{kApplication, u"GetApplicationBusAddress", u"", kRefused},

    AtSpiMethod{kComponent, u"Contains", u"iiu", kBridge},
    AtSpiMethod{kComponent, u"GetAccessibleAtPoint", u"iiu", kBridge},
    AtSpiMethod{kComponent, u"GetExtents", u"u", kBridge},
    AtSpiMethod{kComponent, u"GetPosition", u"u", kBridge},
    AtSpiMethod{kComponent, u"GetSize", u"", kBridge},
    AtSpiMethod{kComponent, u"GetLayer", u"", kBridge},
    AtSpiMethod{kComponent, u"GetMDIZOrder", u"", kBridge},
    AtSpiMethod{kComponent, u"GrabFocus", u"", kBridge},
    AtSpiMethod{kComponent, u"GetAlpha", u"", kBridge},
    AtSpiMethod{kComponent, u"SetExtents", u"iiiiu", kBridge},
    AtSpiMethod{kComponent, u"SetPosition", u"iiu", kBridge},
    AtSpiMethod{kComponent, u"SetSize", u"ii", kBridge},
    AtSpiMethod{kComponent, u"ScrollTo", u"u", kRefused},
    AtSpiMethod{kComponent, u"ScrollToPoint", u"uii", kRefused},

    AtSpiMethod{kAction, u"GetDescription", u"i", kBridge},
    AtSpiMethod{kAction, u"GetName", u"i", kBridge},
    AtSpiMethod{kAction, u"GetLocalizedName", u"i", kRefused},
    AtSpiMethod{kAction, u"GetKeyBinding", u"i", kBridge},
    AtSpiMethod{kAction, u"GetActions", u"", kBridge},
    AtSpiMethod{kAction, u"DoAction", u"i", kBridge},

    AtSpiMethod{kText, u"GetStringAtOffset", u"iu", kRefused},
    AtSpiMethod{kText, u"GetText", u"ii", kBridge},
    AtSpiMethod{kText, u"SetCaretOffset", u"i", kBridge},
    AtSpiMethod{kText, u"GetTextBeforeOffset", u"iu", kGuard},
    AtSpiMethod{kText, u"GetTextAtOffset", u"iu", kGuard},
    AtSpiMethod{kText, u"GetTextAfterOffset", u"iu", kGuard},
    AtSpiMethod{kText, u"GetCharacterAtOffset", u"i", kBridge},
    AtSpiMethod{kText, u"GetAttributeValue", u"is", kBridge},
    AtSpiMethod{kText, u"GetAttributes", u"i", kGuard},
    AtSpiMethod{kText, u"GetDefaultAttributes", u"", kBridge},
    AtSpiMethod{kText, u"GetCharacterExtents", u"iu", kBridge},
    AtSpiMethod{kText, u"GetOffsetAtPoint", u"iiu", kBridge},
    AtSpiMethod{kText, u"GetNSelections", u"", kBridge},
    AtSpiMethod{kText, u"GetSelection", u"i", kBridge},
    AtSpiMethod{kText, u"AddSelection", u"ii", kBridge},
    AtSpiMethod{kText, u"RemoveSelection", u"i", kBridge},
    AtSpiMethod{kText, u"SetSelection", u"iii", kBridge},
    AtSpiMethod{kText, u"GetRangeExtents", u"iiu", kBridge},
    AtSpiMethod{kText, u"GetBoundedRanges", u"iiiiuuu", kGuard},
    AtSpiMethod{kText, u"GetAttributeRun", u"ib", kGuard},
    AtSpiMethod{kText, u"GetDefaultAttributeSet", u"", kBridge},
    AtSpiMethod{kText, u"ScrollSubstringTo", u"iiu", kRefused},
    AtSpiMethod{kText, u"ScrollSubstringToPoint", u"iiuii", kRefused},

    AtSpiMethod{kEditableText, u"SetTextContents", u"s", kBridge},
    AtSpiMethod{kEditableText, u"InsertText", u"isi", kGuard},
    AtSpiMethod{kEditableText, u"CopyText", u"ii", kBridge},
    AtSpiMethod{kEditableText, u"CutText", u"ii", kBridge},
    AtSpiMethod{kEditableText, u"DeleteText", u"ii", kBridge},
    AtSpiMethod{kEditableText, u"PasteText", u"i", kBridge},
};

constexpr std::array kProperties{
    AtSpiProperty{kAccessible, u"Name", true, false},
    AtSpiProperty{kAccessible, u"Description", true, false},
    AtSpiProperty{kAccessible, u"Parent", true, false},
    AtSpiProperty{kAccessible, u"ChildCount", true, false},
    AtSpiProperty{kAccessible, u"Locale", false, false},
    AtSpiProperty{kAccessible, u"AccessibleId", false, false},
    AtSpiProperty{kAccessible, u"HelpText", false, false},
    AtSpiProperty{kApplication, u"ToolkitName", true, false},
    AtSpiProperty{kApplication, u"Version", true, false},
    AtSpiProperty{kApplication, u"AtspiVersion", false, false},
    AtSpiProperty{kApplication, u"Id", true, true},
    AtSpiProperty{kAction, u"NActions", true, false},
    AtSpiProperty{kText, u"CharacterCount", true, false},
    AtSpiProperty{kText, u"CaretOffset", true, false},
    AtSpiProperty{kValue, u"MinimumValue", true, false},
    AtSpiProperty{kValue, u"MaximumValue", true, false},
    AtSpiProperty{kValue, u"MinimumIncrement", true, false},
    AtSpiProperty{kValue, u"CurrentValue", true, true},
    AtSpiProperty{kValue, u"Text", false, false},
};

constexpr std::array kInterfaces{kAccessible, kApplication,  kComponent, kAction,
                                 kText,       kEditableText, kValue};

} // namespace

const AtSpiMethod* FindMethod(QStringView interface, QStringView member)
{
    const auto* found = std::find_if(kMethods.begin(), kMethods.end(), [&](const AtSpiMethod& m) {
        return m.interface == interface && m.member == member;
    });
    return found == kMethods.end() ? nullptr : found;
}

const AtSpiProperty* FindProperty(QStringView interface, QStringView name)
{
    const auto* found =
        std::find_if(kProperties.begin(), kProperties.end(), [&](const AtSpiProperty& p) {
            return p.interface == interface && p.name == name;
        });
    return found == kProperties.end() ? nullptr : found;
}

std::span<const AtSpiProperty> AllProperties()
{
    return kProperties;
}

bool IsAtSpiInterface(QStringView interface)
{
    return std::find(kInterfaces.begin(), kInterfaces.end(), interface) != kInterfaces.end();
}
