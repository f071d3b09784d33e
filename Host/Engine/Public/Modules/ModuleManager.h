#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Misc/AssertionMacros.h"
#include "Modules/ModuleInterface.h"
#include "Templates/Function.h"
#include "UObject/NameTypes.h"

enum class ELoadModuleFlags
{
	None = 0x0,
	LogFailures = 1 << 0
};

typedef IModuleInterface* (*FInitializeModuleFunctionPtr)(void);

/** Loads, starts, shuts down and unloads the engine's modules by name. */
class FModuleManager
{
public:
	static FModuleManager& Get();

	bool IsModuleLoaded(const FName InModuleName) const;

	IModuleInterface* GetModule(const FName InModuleName);

	IModuleInterface* LoadModule(const FName InModuleName, ELoadModuleFlags InLoadModuleFlags = ELoadModuleFlags::None);

	IModuleInterface& LoadModuleChecked(const FName InModuleName);

	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false, bool bAllowUnloadCode = true);

	/** Shuts down every module still loaded, newest first. */
	void UnloadModulesAtShutdown();

	template<typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		IModuleInterface& ModuleInterface = FModuleManager::Get().LoadModuleChecked(InModuleName);
		return static_cast<TModuleInterface&>(ModuleInterface);
	}

	template<typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName ModuleName)
	{
		FModuleManager& ModuleManager = FModuleManager::Get();
		checkf(ModuleManager.IsModuleLoaded(ModuleName), TEXT("Tried to get module interface for unloaded module"));
		return static_cast<TModuleInterface&>(*ModuleManager.GetModule(ModuleName));
	}

	template<typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName ModuleName)
	{
		FModuleManager& ModuleManager = FModuleManager::Get();
		if (!ModuleManager.IsModuleLoaded(ModuleName))
		{
			return nullptr;
		}
		return static_cast<TModuleInterface*>(ModuleManager.GetModule(ModuleName));
	}

	template<typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(FModuleManager::Get().LoadModule(InModuleName));
	}

	/** Stand-in only: makes a module known by name, as a module binary on disk would be. */
	void HostRegisterModule(const FName InModuleName, TFunction<IModuleInterface*()> InInitializer);

	/** Stand-in only: forgets every module and its shut-down marks, for the next test. */
	void HostReset();

	/** Stand-in only: how often a module was loaded since the last reset. */
	int32 HostGetLoadCount(const FName InModuleName) const;

private:
	struct FModuleInfo
	{
		TFunction<IModuleInterface*()> Initializer;
		IModuleInterface* Module = nullptr;
		int32 LoadOrder = 0;
		int32 LoadCount = 0;
		bool bWasUnloadedAtShutdown = false;
	};

	TMap<FName, FModuleInfo> Modules;
	int32 NextLoadOrder = 0;
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	extern "C" DLLEXPORT IModuleInterface* InitializeModule() \
	{ \
		return new ModuleImplClass(); \
	} \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() \
	{ \
	}
