// The std::string vocabulary: identifiers, type names, command names and keys.
#include "vocabulary/FrameworkIdentifiers.h"
#include "vocabulary/BasicTypeNames.h"
#include "vocabulary/ApplicationServiceIds.h"
#include "vocabulary/PluginIds.h"
#include "vocabulary/CommandNames.h"
#include "vocabulary/WaitCursorEventNames.h"
#include "vocabulary/MacroHeaderLines.h"
#include "vocabulary/KeysAndSeparators.h"
#include "vocabulary/ColorKeys.h"

namespace zel::quill::vocabulary {

// FrameworkIdentifiers.h
const std::string frameworkEventId("VEK.Framework.Event");
const std::string frameworkConfigurationEventsId("VEK.Framework.ConfigurationEvents");
const std::string vekTypeRegistryId("VEK.Services.TypeRegistry");
const std::string zelTypeRegistryId("ZEL.Services.TypeRegistry");
const std::string utilUnitsId("VEK.Util.Units");

// BasicTypeNames.h
const std::string vekBoolTypeName("VEK.VEKBool");
const std::string vekInt32TypeName("VEK.VEKInt32");
const std::string vekInt64TypeName("VEK.VEKInt64");
const std::string vekReal32TypeName("VEK.VEKReal32");
const std::string vekReal64TypeName("VEK.VEKReal64");
const std::string vekStringTypeName("VEK.VEKString");
const std::string vekUStringTypeName("VEK.VEKUString");

// ApplicationServiceIds.h
const std::string cmdProcessorServiceId("zel.quill.appfw.CmdProcessor");
const std::string selectionManagerServiceId("zel.quill.appfw.SelectionManager");
const std::string selectionManagerEventServiceId("zel.quill.appfw.SelectionManagerEvent");
const std::string pickFilterEventServiceId("zel.quill.appfw.PickFilterEvent");
const std::string frameworkAccessServiceId("zel.quill.appfw.FrameworkAccess");
const std::string contextMenuManagerServiceId("zel.quill.appfw.ContextMenuManager");
const std::string entityCategoryManagerServiceId("zel.quill.appfw.EntityCategoryManager");
const std::string hotKeyManagerServiceId("zel.quill.appfw.HotKeyManager");
const std::string menuManagerServiceId("zel.quill.appfw.MenuManager");
const std::string modelBrowserAdapterServiceId("zel.quill.appfw.ModelBrowserAdapter");
const std::string objectPropertiesManagerServiceId("zel.quill.appfw.ObjectPropertiesManager");
const std::string presentationModelServiceId("zel.quill.appfw.PresentationModel");
const std::string pivotDataFWServiceId("zel.quill.appfw.PivotDataFW");
const std::string hierarchicalAttributionServiceId("zel.quill.appfw.HierarchicalAttribution");
const std::string undoRedoFWServiceId("zel.quill.appfw.UndoRedoFW");
const std::string undoRedoFWEventServiceId("zel.quill.appfw.UndoRedoFWEvent");
const std::string entityServiceId("zel.quill.appfw.Entity");
const std::string labelServiceId("zel.quill.appfw.Label");
const std::string modelPersistenceServiceId("zel.quill.appfw.ModelPersistence");
const std::string objectPropertyServiceId("zel.quill.appfw.ObjectProperty");
const std::string pluginOptionsEventsServiceId("zel.quill.appfw.PluginOptionsEvents");
const std::string remoteControlServiceId("zel.quill.appfw.RemoteControl");
const std::string messageDispatcherEventServiceId("zel.quill.appfw.MessageDispatcherEvent");
const std::string columnFilterServiceId("zel.quill.appfw.ColumnFilter");
const std::string systemServiceId("zel.quill.appfw.System");
const std::string restorePanelValueToDefaultDomainNameServiceId("zel.quill.appfw.RestorePanelValueToDefaultDomainName");
const std::string pluginODMDomainServiceId("zel.quill.appfw.PluginODMDomain");
const std::string mostRecentlyUsedModelsServiceId("zel.quill.appfw.MostRecentlyUsedModels");
const std::string mostRecentlyUsedMacrosServiceId("zel.quill.appfw.MostRecentlyUsedMacros");
const std::string cmdRecordServiceId("zel.quill.appfw.CmdRecord");
const std::string appExecutiveServiceId("zel.quill.appfw.AppExecutive");

// PluginIds.h
const std::string basePluginId("ZEL.BasePlugin");
const std::string shellShowOnlyCommandPluginId("zel.quill.plugin.shell.ShowOnlyCommand");

// CommandNames.h
const std::string baseDestoryCommandName("Base_DestoryCommand");
const std::string baseSetParentCommandName("Base_SetParentCommand");
const std::string shellShowReverseCommandName("Shell_ShowReverseCommand");
const std::string shellShowAllCommandName("Shell_ShowAllCommand");
const std::string shellHideAllCommandName("Shell_HideAllCommand");
const std::string shellShowOnlyCommandName("Shell_ShowOnlyCommand");
const std::string shellShowCommandName("Shell_ShowCommand");
const std::string shellHideCommandName("Shell_HideCommand");
const std::string commandNameKey("commandName");
const std::string commandContextKey("commandContext");
const std::string targetContextKey("targetContext");

// WaitCursorEventNames.h
const std::string pushShowWaitCursorEventName("PushShowWaitCursor");
const std::string popShowWaitCursorEventName("PopShowWaitCursor");

// MacroHeaderLines.h
const std::string macroNameHeaderLine("# Macro Name = ");
const std::string macroDescriptionHeaderLine("# Macro Description = ");
const std::string macroHotKeyHeaderLine("# Macro Hot Key = ");

// KeysAndSeparators.h
const std::string currentKey("current");
const std::string nameKey("name");
const std::string pathSeparator("/");

// ColorKeys.h
const std::string colorKey("color");
const std::string originalColorKey("originalColor");
const std::string hasColorKey("hasColor");

} // namespace zel::quill::vocabulary
