#pragma once

#include "IAssetTools.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

/** The "AssetTools" module: gives the editor's asset operations. */
class FAssetToolsModule : public IModuleInterface
{
public:
	FAssetToolsModule();
	virtual ~FAssetToolsModule() override;

	virtual IAssetTools& Get() const;

	/** The module, loading it when needed. */
	static FAssetToolsModule& GetModule()
	{
		return FModuleManager::LoadModuleChecked<FAssetToolsModule>(TEXT("AssetTools"));
	}

	static bool IsModuleLoaded()
	{
		return FModuleManager::Get().IsModuleLoaded(TEXT("AssetTools"));
	}

private:
	IAssetTools* AssetTools;
};
