package com.rumo;

import static org.zefaro.Recorder.record;

import com.rumo.listeners.*;

/** The SDK's methods with their exact signatures. Each records its call and gives the one value of its result kind. */
public final class MoneyAdsManager {
  private static final MoneyAdsManager INSTANCE = new MoneyAdsManager();

  public static MoneyAdsManager getInstance() { record("getInstance"); return INSTANCE; }

  public void setMoneyChangedListener(IMoneyChangedListener listener) { record("setMoneyChangedListener", listener); }
  public void setVideoListener(IVideoAdListener listener) { record("setVideoListener", listener); }
  public void setLoginCallback(ILoginCallBack listener) { record("setLoginCallback", listener); }
  public void setCoinsChangeListener(ICoinsChangeListener listener) { record("setCoinsChangeListener", listener); }
  public void setQuestionsListener(QuestionsCallbackListener listener) { record("setQuestionsListener", listener); }
  public void setRedPacketChangeListener(IRedPacketChangeListener listener) { record("setRedPacketChangeListener", listener); }
  public void setUserUpgradeListener(UserUpgradeListener listener) { record("setUserUpgradeListener", listener); }
  public void setSignTask4VexoListner(SignTasksListener4Vexo listener) { record("setSignTask4VexoListner", listener); }
  public void setRankingListener(IOneStrParamListener listener) { record("setRankingListener", listener); }
  public void setNoParamCallback(NoParamCallback listener) { record("setNoParamCallback", listener); }
  public void initAds() { record("initAds"); }
  public void loadAds() { record("loadAds"); }
  public boolean isHbAvailable() { record("isHbAvailable"); return true; }
  public void playRewardedVideo(int rewardType, int entranceType) { record("playRewardedVideo", rewardType, entranceType); }
  public void playRewardedVideo(int rewardType) { record("playRewardedVideo", rewardType); }
  public void closeEvent() { record("closeEvent"); }
  public boolean showHbNativeAd(int centerMargin) { record("showHbNativeAd", centerMargin); return true; }
  public void closeHbNativeAd() { record("closeHbNativeAd"); }
  public boolean showLevelUpNativeAd() { record("showLevelUpNativeAd"); return true; }
  public void closeLevelUpNativeAd() { record("closeLevelUpNativeAd"); }
  public void getHb(boolean fromVideo) { record("getHb", fromVideo); }
  public void loadBanner() { record("loadBanner"); }
  public void closeBanner() { record("closeBanner"); }
  public void loadSpalshAd() { record("loadSpalshAd"); }
  public void showSplashAd() { record("showSplashAd"); }
  public double getTotalMoney() { record("getTotalMoney"); return 1.5; }
  public String getUid() { record("getUid"); return "果汁🍹"; }
  public void showCardAd(int type) { record("showCardAd", type); }
  public void requestPermissions() { record("requestPermissions"); }
  public void getTaskState4Vexo(ITaskCallBack4Vexo listener) { record("getTaskState4Vexo", listener); }
  public void completeVideo() { record("completeVideo"); }
  public void wxtx(int amount, int type, IWxtxCallBack listener) { record("wxtx", amount, type, listener); }
  public void login() { record("login"); }
  public void getTxRecord4Vexo(ITxRecordCallBack4Vexo listener) { record("getTxRecord4Vexo", listener); }
  public void getTaskReward() { record("getTaskReward"); }
  public int getCoins() { record("getCoins"); return 42; }
  public int getAmount() { record("getAmount"); return 42; }
  public int getYsdkSwitch() { record("getYsdkSwitch"); return 42; }
  public boolean newTaskCompleted(int code, int param) { record("newTaskCompleted", code, param); return true; }
  public String getApkInfo4Vexo() { record("getApkInfo4Vexo"); return "果汁🍹"; }
  public int getInstallRewardState() { record("getInstallRewardState"); return 42; }
  public void startTargetApk() { record("startTargetApk"); }
  public void share(String url, int type) { record("share", url, type); }
  public boolean isLow() { record("isLow"); return true; }
  public int getFirstTxVideoCount() { record("getFirstTxVideoCount"); return 42; }
  public int getFrozenTime() { record("getFrozenTime"); return 42; }
  public boolean isBeyondMax() { record("isBeyondMax"); return true; }
  public boolean isFreeAvailable() { record("isFreeAvailable"); return true; }
  public String getDLApksInfo4Vexo() { record("getDLApksInfo4Vexo"); return "果汁🍹"; }
  public void onDLApkClicked(String pkgName) { record("onDLApkClicked", pkgName); }
  public void receiveAllYesterdayCoins() { record("receiveAllYesterdayCoins"); }
  public int getYesterdayRewardCoins() { record("getYesterdayRewardCoins"); return 42; }
  public int getTomorrowCoins() { record("getTomorrowCoins"); return 42; }
  public int getTomorrowAmount() { record("getTomorrowAmount"); return 42; }
  public boolean isFake() { record("isFake"); return true; }
  public boolean getIBU() { record("getIBU"); return true; }
  public void funReprt(String reportKey, String jsonStr) { record("funReprt", reportKey, jsonStr); }
  public void queryQuestions(int pageIndex) { record("queryQuestions", pageIndex); }
  public String getQQ() { record("getQQ"); return "果汁🍹"; }
  public String getChannel() { record("getChannel"); return "果汁🍹"; }
  public String getGameConfig() { record("getGameConfig"); return "果汁🍹"; }
  public String getRewardConfig() { record("getRewardConfig"); return "果汁🍹"; }
  public int tof() { record("tof"); return 42; }
  public void requestCalendarPermission() { record("requestCalendarPermission"); }
  public void gotoCoinsMarket() { record("gotoCoinsMarket"); }
  public void gotoCashPage() { record("gotoCashPage"); }
  public void showNewRed() { record("showNewRed"); }
  public int getMinTxAmount() { record("getMinTxAmount"); return 42; }
  public void txAll(IWxtxCallBack listener) { record("txAll", listener); }
  public int getUserLevel() { record("getUserLevel"); return 42; }
  public long getRedPacketNumber() { record("getRedPacketNumber"); return 5_000_000_000L; }
  public long getRedPacketAmount() { record("getRedPacketAmount"); return 5_000_000_000L; }
  public void getSignTask4Vexo() { record("getSignTask4Vexo"); }
  public void doSign(DoSignListener listener) { record("doSign", listener); }
  public void getSignReward(int day) { record("getSignReward", day); }
  public void getRedPacketWithdrawalItems(WithdrawItemsListener4Vexo listener) { record("getRedPacketWithdrawalItems", listener); }
  public void getRedPacketReward() { record("getRedPacketReward"); }
  public long getNewUserRedPacket() { record("getNewUserRedPacket"); return 5_000_000_000L; }
  public boolean isNew() { record("isNew"); return true; }
  public double getLastVideoAdEcpm() { record("getLastVideoAdEcpm"); return 1.5; }
  public String getIP() { record("getIP"); return "果汁🍹"; }
  public String getBrand() { record("getBrand"); return "果汁🍹"; }
  public String getDeviceID() { record("getDeviceID"); return "果汁🍹"; }
  public void chooseAdPlatform(String platform) { record("chooseAdPlatform", platform); }
  public boolean is1000Available() { record("is1000Available"); return true; }
  public void show1000Entrance() { record("show1000Entrance"); }
  public int getCoinsBalloon() { record("getCoinsBalloon"); return 42; }
  public int getAmountBalloon() { record("getAmountBalloon"); return 42; }
  public int getVDLevel() { record("getVDLevel"); return 42; }
  public int hbModel() { record("hbModel"); return 42; }
  public int unZipFile(String filePath, String targetPath) { record("unZipFile", filePath, targetPath); return 42; }
  public void getRanking(int pageSize) { record("getRanking", pageSize); }
  public void txRandom(IWxtxCallBack listener) { record("txRandom", listener); }
  public int getContinueNum() { record("getContinueNum"); return 42; }
  public int getDirectNum() { record("getDirectNum"); return 42; }
  public String getCurSspType() { record("getCurSspType"); return "果汁🍹"; }
  public String getTk() { record("getTk"); return "果汁🍹"; }
  public String getGameData() { record("getGameData"); return "果汁🍹"; }
  public void pushGameData(String reportKey, String reportValue) { record("pushGameData", reportKey, reportValue); }
  public long getBoxNumber() { record("getBoxNumber"); return 5_000_000_000L; }
  public void getBehaviorReward(String rewardType, int coinsNumber) { record("getBehaviorReward", rewardType, coinsNumber); }
  public String getZxingImage(int size) { record("getZxingImage", size); return "果汁🍹"; }
  public void showDLDialog() { record("showDLDialog"); }
  public void onTargetClicked(String scene) { record("onTargetClicked", scene); }
  public String getTokenGroup() { record("getTokenGroup"); return "果汁🍹"; }
  public void resetUserData() { record("resetUserData"); }
  public void getReward(int rewardType, int entranceType, String caseType) { record("getReward", rewardType, entranceType, caseType); }
}
