using UnrealBuildTool;

public class VelquorinEditor : ModuleRules
{
	public VelquorinEditor(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PrivateDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"RenderCore",
			"RHI",
			"UnrealEd",
			"EditorSubsystem",
			"AssetTools",
			"AssetRegistry",
			"MessageLog",
			"DesktopPlatform",
			"LevelEditor",
			"Slate",
			"SlateCore",
			"InputCore",
			"AppFramework"
		});
	}
}
